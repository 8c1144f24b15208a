/*
 * Extends the common drag: the base class handles each touch first, then this code limits the
 * position or refits the masks to the sprite's current sorting. The masks must be refitted after
 * each change of sorting, or they would act on the wrong layer or order.
 */
#include "story/06_forensic/plug_drag.h"

namespace story::forensic {

void PlugDrag::Describe(Type<PlugDrag>& type) {
  using Self = PlugDrag;
  type.Base<ItemDefDrag>().Required("blPos", &Self::blPos).Required("trPos", &Self::trPos);
  type.Required("plugMasks", &Self::plugMasks);
}
REGISTER_COMPONENT(PlugDrag);

void PlugDrag::TouchDown(Vec3 mouseWorldPos) {
  ItemDefDrag::TouchDown(mouseWorldPos);
  ShowOutsideMasks();
}

void PlugDrag::TouchUp(bool isDragged) {
  ItemDefDrag::TouchUp(isDragged);
  ShowOutsideMasks();
}

void PlugDrag::Dragged(Vec3 mouseWorldPos) {
  ItemDefDrag::Dragged(mouseWorldPos);
  const Vec2 low = blPos->Position(), high = trPos->Position();
  const Vec3 at = node->Position();
  // The base has already moved the plug, so this pulls it back into the rectangle and leaves its
  // depth alone.
  node->SetPosition(Vec3(glm::clamp(Vec2(at), low, high), at.z));
}

void PlugDrag::MoveBackToOriginalPosition(Action OnMovedBack) {
  ItemDefDrag::MoveBackToOriginalPosition({this, [this, OnMovedBack] {
                                             // Refits the masks on arrival, before the caller's
                                             // own action runs.
                                             UpdateMasks();
                                             OnMovedBack();
                                           }});
}

void PlugDrag::ShowOutsideMasks() {
  if (srs) srs->maskInteraction = MaskInteraction::Outside;
  UpdateMasks();
}

void PlugDrag::UpdateMasks() {
  if (!srs) return;
  for (const auto& mask : plugMasks) {
    // Just wide enough to take in the plug's own order: order 5 gives a range from 4 to 6.
    mask->range = MaskRange{.layer = srs->sortingLayer, .back = srs->sortingOrder - 1, .front = srs->sortingOrder + 1};
  }
}

}  // namespace story::forensic
