/*
 * Listens for finished pieces and opens the picture to taps once all are placed.
 */
#include "story/07_hospital/wall_art_control.h"

namespace story::hospital {

void WallArtControl::Describe(Type<WallArtControl>& type) {
  using Self = WallArtControl;
  type.Required("_pieces", &Self::_pieces).Required("_wallArtFindable", &Self::_wallArtFindable);
}
REGISTER_COMPONENT(WallArtControl);

void WallArtControl::OnFirstFrame() {
  for (const auto& piece : _pieces) piece->actionFinishedEvent.Add(this, &WallArtControl::PiecePlaced);
}

// Asks the whole list again at each event, so pieces may go in in any order.
void WallArtControl::PiecePlaced() {
  if (std::ranges::all_of(_pieces, [](const auto& piece) { return piece->IsPlaced(); })) {
    _wallArtFindable->EnableInteraction(true);
  }
}

}  // namespace story::hospital
