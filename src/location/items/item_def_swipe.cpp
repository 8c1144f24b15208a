/*
 * Handles items worked by a swipe. `Swiped` tries the direction against those that finish the
 * item, then against those with an event of their own, and then reports it through `OnSwiped`
 * whatever came of it. The kind with several destinations hangs on that report: it listens while
 * enabled, and slides by its own tween instead of going through `ActionFinished`.
 */
#include "location/items/item_def_swipe.h"

namespace location {

void ItemDefSwipe::Describe(Type<ItemDefSwipe>& type) {
  type.Base<ItemInter>().Field("swipeDirection", &ItemDefSwipe::swipeDirection);
  type.Field("swipeSound", &ItemDefSwipe::swipeSound).Field("enableSwipeSound", &ItemDefSwipe::enableSwipeSound);
  type.Field("OnSwiped", &ItemDefSwipe::OnSwiped).Field("otherSwipes", &ItemDefSwipe::otherSwipes);
}
REGISTER_COMPONENT(ItemDefSwipe);

// Finishing comes first, so listeners of `OnSwiped` find an accepted item already placed.
void ItemDefSwipe::Swiped(SwipeDirection dir) {
  if (std::ranges::count(swipeDirection, dir) > 0) ActionFinished();
  for (const CustomSwipe& other : otherSwipes) {
    if (other.dir == dir) other._event.Invoke();
  }
  OnSwiped.Invoke(dir);
}

bool ItemDefSwipe::Answers(SwipeDirection dir) const {
  return std::ranges::count(swipeDirection, dir) > 0 || std::ranges::count(otherSwipes, dir, &CustomSwipe::dir) > 0;
}

// With the switch off it is silent even if a sound of its own is set.
void ItemDefSwipe::PlayActionFinishedSound() {
  if (!enableSwipeSound) return;
  if (!swipeSound) return SoundManager::PlayItemSwipedSound();
  SoundManager::PlaySound(swipeSound);
}

void ItemDefSwipeClickable::Describe(Type<ItemDefSwipeClickable>& type) {
  type.Base<ItemDefSwipe>().Field("clickSound", &ItemDefSwipeClickable::clickSound);
  type.Field("OnClicked", &ItemDefSwipeClickable::OnClicked).Handler("Clicked", &ItemDefSwipeClickable::Clicked);
}
REGISTER_COMPONENT(ItemDefSwipeClickable);

void ItemDefSwipeClickable::TouchUp(bool isDragged) {
  if (!isDragged) Clicked();
  OnTouchedUp.Invoke();
}

void ItemDefSwipeClickable::Clicked() {
  SoundManager::PlaySound(clickSound);
  OnClicked.Invoke();
}

void SwipeDirectionData::Describe(Type<SwipeDirectionData>& type) {
  type.Required("dir", &SwipeDirectionData::dir).Required("targetPos", &SwipeDirectionData::targetPos);
}

void MultiDirectionalSwipe::Describe(Type<MultiDirectionalSwipe>& type) {
  type.Base<ItemDefSwipe>().Required("_movementData", &MultiDirectionalSwipe::_movementData);
}
REGISTER_COMPONENT(MultiDirectionalSwipe);

// A direction without an entry is ignored. Directions listed here should stay out of
// `swipeDirection`, or `ActionFinished` would run as well and its listeners be told twice.
void MultiDirectionalSwipe::HandleSwipe(SwipeDirection dir) {
  const auto movement = std::ranges::find(_movementData, dir, &SwipeDirectionData::dir);
  if (movement == _movementData.end()) return;
  SetPlaced(true);
  PlayActionFinishedSound();
  EnableInteraction(!disableInteractionAtFinish);
  // The item counts as placed from the start of the slide, but listeners hear of it 0.6 seconds
  // later, on arrival.
  tween::LocalMove(node, Vec3(movement->targetPos, 0), 0.6f).OnComplete(this, [this] { NotifyActionFinished(); });
}

void CustomSwipe::Describe(Type<CustomSwipe>& type) {
  type.Required("dir", &CustomSwipe::dir).Field("_event", &CustomSwipe::_event);
}

}  // namespace location
