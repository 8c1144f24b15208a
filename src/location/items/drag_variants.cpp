/*
 * Adds a second picture to draggable items, which changes as the item is picked up, let go and
 * placed. Each override calls ItemDefDrag for the dragging itself and switches the extra picture
 * before or after it. The shaded variant exchanges two pictures of the item, while the shadow
 * variant shows or hides a shadow.
 */
#include "location/items/drag_variants.h"

namespace location {

void ItemDefDragShaded::Describe(Type<ItemDefDragShaded>& type) {
  type.Base<ItemDefDrag>().Required("shaded", &ItemDefDragShaded::shaded);
}
REGISTER_COMPONENT(ItemDefDragShaded);

void ItemDefDragShaded::Initialize(Ref<Location> loc) {
  ItemDefDrag::Initialize(loc);
  showShaded(true);
}

void ItemDefDragShaded::TouchDown(Vec3 mouseWorldPos) {
  ItemDefDrag::TouchDown(mouseWorldPos);
  showShaded(false);
}

void ItemDefDragShaded::TouchUp(bool isDragged) {
  ItemDefDrag::TouchUp(isDragged);
  showShaded(true);
}

void ItemDefDragShaded::ActionFinished() {
  showShaded(false);
  ItemDefDrag::ActionFinished();
}

void ItemDefDragShaded::showShaded(bool show) {
  shaded->node->SetActive(show && !IsPlaced());
  // The item's own sprites and the shaded picture stand in for each other, so showing one hides
  // the other.
  srs->SetEnabled(!show);
}

void ItemDefDragWithShadow::Describe(Type<ItemDefDragWithShadow>& type) {
  type.Base<ItemDefDrag>().Required("shadow", &ItemDefDragWithShadow::shadow);
}
REGISTER_COMPONENT(ItemDefDragWithShadow);

void ItemDefDragWithShadow::Initialize(Ref<Location> loc) {
  ItemDefDrag::Initialize(loc);
  showShadow(true);
}

void ItemDefDragWithShadow::TouchDown(Vec3 mouseWorldPos) {
  ItemDefDrag::TouchDown(mouseWorldPos);
  showShadow(false);
}

void ItemDefDragWithShadow::ActionFinished() {
  // Covers an item that is finished without a TouchDown, whose shadow would still be showing.
  showShadow(false);
  ItemDefDrag::ActionFinished();
}

void ItemDefDragWithShadow::MoveBackToOriginalPosition(Action OnMovedBack) {
  // The shadow waits until the item is back in its place, rather than returning at the release.
  // The caller's action runs first.
  const auto land = [this, OnMovedBack] {
    OnMovedBack();
    showShadow(true);
  };
  ItemDefDrag::MoveBackToOriginalPosition({this, land});
}

void ItemClickOrDrag::Describe(Type<ItemClickOrDrag>& type) {
  type.Base<ItemDefDrag>().Field("OnClickedEvent", &ItemClickOrDrag::OnClickedEvent);
}
REGISTER_COMPONENT(ItemClickOrDrag);

}  // namespace location
