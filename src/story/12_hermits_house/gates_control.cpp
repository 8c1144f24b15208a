/*
 * Rechecks the lock whenever a piece reports that its action has finished. The first solved check
 * latches isOpen, switches the pieces off and then raises OnGatesOpen; later checks return at
 * once.
 */
#include "story/12_hermits_house/gates_control.h"

namespace story::hermits_house {

void GatesControl::Describe(Type<GatesControl>& type) {
  using Self = GatesControl;
  type.Required("_items", &Self::_items).Required("_slots", &Self::_slots);
  type.Field("OnGatesOpen", &Self::OnGatesOpen)
      .Field("OnGatesWrong", &Self::OnGatesWrong)
      .Bool("IsOpen", &Self::IsOpen);
}
REGISTER_COMPONENT(GatesControl);

void GatesControl::OnFirstFrame() {
  for (const auto& item : _items) item->OnActionFinishedCallback.Add(this, &GatesControl::CheckWin);
}

bool GatesControl::IsSolved() const {
  return std::ranges::all_of(_slots,
                             [](const Ref<DragSlot>& slot) { return slot->item && slot->item->ID() == slot->ID(); });
}

void GatesControl::CheckWin() {
  if (isOpen) return;
  if (!IsSolved()) {
    // A row with a gap is merely unfinished, so it passes in silence; OnGatesWrong needs every
    // slot taken.
    if (std::ranges::none_of(_slots, &DragSlot::IsEmpty)) OnGatesWrong.Invoke();
    return;
  }
  isOpen = true;
  for (const auto& item : _items) {
    item->EnableInteraction(false);
    if (const auto collider = item->node->Get<Collider>()) collider->SetEnabled(false);
  }
  OnGatesOpen.Invoke();
}

}  // namespace story::hermits_house
