/*
 * Sends a thing on a single jump to its destination, raises an event in mid-flight and swaps it
 * for the resting node on landing. MoveOut starts the tween and the timer side by side, both
 * measured by jumpDuration.
 */
#include "story/07_hospital/box_item.h"

namespace story::hospital {

void BoxItem::Describe(Type<BoxItem>& type) {
  using Self = BoxItem;
  type.Field("jumpPower", &Self::jumpPower).Field("jumpDuration", &Self::jumpDuration);
  type.Required("destinationItem", &Self::destinationItem).Field("OnJumpPathHalfReached", &Self::OnJumpPathHalfReached);
  type.Handler("MoveOut", &Self::MoveOut);
}
REGISTER_COMPONENT(BoxItem);

void BoxItem::MoveOut() {
  tween::Jump(node, destinationItem->Position(), jumpPower, 1, jumpDuration).OnComplete(this, &BoxItem::Land);
  StartRoutine(RaiseAtHalfWay());
}

Routine BoxItem::RaiseAtHalfWay() {
  // With the default 0.4 seconds, the event comes 0.2 seconds in.
  co_await Seconds(jumpDuration * 0.5f);
  OnJumpPathHalfReached.Invoke();
}

void BoxItem::Land() {
  node->SetActive(false);
  destinationItem->SetActive(true);
}

}  // namespace story::hospital
