/*
 * Moves an item by the pointer's steps inside a rectangle and finishes it on a release near its
 * destination. TouchDown must come first, because each step is measured from the point it stores;
 * the item thus keeps its offset from the finger.
 */
#include "location/items/item_def_drag_in_bounds.h"

namespace location {

void ItemDefDragInBounds::Describe(Type<ItemDefDragInBounds>& type) {
  type.Base<ItemWithPlacingArea>().Required("dragBounds", &ItemDefDragInBounds::dragBounds);
  type.Field("destPosTransform", &ItemDefDragInBounds::destPosTransform);
  type.Check([](ItemDefDragInBounds& self) {
    const auto [from, to] = self.dragBounds;
    Require(from.x <= to.x && from.y <= to.y, "dragBounds runs from the lower left corner to the upper right");
  });
}
REGISTER_COMPONENT(ItemDefDragInBounds);

void ItemDefDragInBounds::TouchDown(Vec3 mouseWorldPos) {
  OnTouchedDown.Invoke();
  previousMousePos = mouseWorldPos;
}

void ItemDefDragInBounds::Dragged(Vec3 mouseWorldPos) {
  const Vec2 step = Vec2(mouseWorldPos) - std::exchange(previousMousePos, mouseWorldPos);
  node->SetPosition(Vec2(node->Position()) + step);
  // The step is in world units but the bounds are local, so the item is moved first, then read
  // back locally and clamped.
  node->SetLocalPosition(Vec3(glm::clamp(Vec2(node->LocalPosition()), dragBounds.From, dragBounds.To), 0));
  // Follows the drag both ways: leaving the area clears the mark again.
  SetPlaced(IsInsidePlaceableArea(destPosTransform, placingAreaRadius));
}

void ItemDefDragInBounds::TouchUp(bool isDragged) {
  OnTouchedUp.Invoke();
  if (IsInsidePlaceableArea(destPosTransform, placingAreaRadius)) ActionFinished();
}

void ItemDefDragInBounds::ActionFinished() {
  PlayActionFinishedSound();
  NotifyActionFinished();
  EnableInteraction(!disableInteractionAtFinish);
  MoveAfterActionFinished();
}

}  // namespace location
