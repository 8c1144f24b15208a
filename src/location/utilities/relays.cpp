/*
 * Turns activation, animation keys and finished items into events for others to hear. The first
 * three components forward a call directly; the last listens to a list of items and raises its
 * event when a check of them all succeeds.
 */
#include "location/utilities/relays.h"

#include "location/items/item_inter.h"

namespace location {

void ActiveStateRelay::Describe(Type<ActiveStateRelay>& type) {
  type.Field("BecameActive", &ActiveStateRelay::BecameActive);
  type.Field("BecameInactive", &ActiveStateRelay::BecameInactive);
}
REGISTER_COMPONENT(ActiveStateRelay);

void AnimationCompleteHandler::Describe(Type<AnimationCompleteHandler>& type) {
  type.Field("OnAnimationComplete", &AnimationCompleteHandler::OnAnimationComplete);
  type.Handler("AnimationCompleted", &AnimationCompleteHandler::AnimationCompleted);
}
REGISTER_COMPONENT(AnimationCompleteHandler);

void AnimationEventsHandler::Describe(Type<AnimationEventsHandler>& type) {
  type.Field("AnimationEvents", &AnimationEventsHandler::AnimationEvents);
  type.Handler("CompleteEvent", &AnimationEventsHandler::CompleteEvent);
}
REGISTER_COMPONENT(AnimationEventsHandler);

void AnimationEventsHandler::CompleteEvent(int i) {
  if (i >= 0 && i < std::ssize(AnimationEvents)) AnimationEvents.at(i).Invoke();
}

void ItemIntersActionsUtility::Describe(Type<ItemIntersActionsUtility>& type) {
  type.Required("actonItems", &ItemIntersActionsUtility::actonItems);
  type.Field("OnActionsComplete", &ItemIntersActionsUtility::OnActionsComplete);
}
REGISTER_COMPONENT(ItemIntersActionsUtility);

void ItemIntersActionsUtility::OnFirstFrame() {
  // Entries must be set, as each is used unchecked. An item that finished earlier goes unheard
  // here, but CheckItems still counts it if it is placed.
  for (const auto& item : actonItems) item->OnActionFinishedCallback.Add(this, &ItemIntersActionsUtility::CheckItems);
}

void ItemIntersActionsUtility::CheckItems() {
  // Nothing is remembered between calls, so the event can come again. With an empty list it never
  // comes, as no item calls back.
  if (std::ranges::all_of(actonItems, [](const auto& item) { return item->IsPlaced(); })) OnActionsComplete.Invoke();
}

}  // namespace location
