/*
 * Runs a row of items that trade places by sideways swipes until their ids stand in the winning
 * order. Each item holds its place in `CurrentIndex`, and the control keeps the same facts by
 * place in `currentItemsOrder`; the two must change together. A swipe updates both at once, the
 * slide follows, and the win is checked when the slide ends. World positions come from where the
 * items rested at the start, so they must be initialized before the first swap.
 */
#include "location/items/swipe_to_switch.h"

namespace location {

void SwipeToSwitchItem::Describe(Type<SwipeToSwitchItem>& type) {
  type.Base<ItemDefSwipe>();
  type.Required("ItemId", &SwipeToSwitchItem::ItemId).Required("CurrentIndex", &SwipeToSwitchItem::CurrentIndex);
}
REGISTER_COMPONENT(SwipeToSwitchItem);

void SwipeToSwitchItem::Initialize(Ref<Location> loc) {
  ItemInter::Initialize(loc);
  // Recorded along with the rest pose, since `PlaceX` reads the two as a pair: this place in the
  // row lies at that position.
  initialIndex = CurrentIndex;
}

void SwipeToSwitchItem::ResetItem() {
  ItemInter::ResetItem();
  tween::Kill(node);  // A swap under way would carry it off again.
  node->SetLocalPosition(originLocPos);
  CurrentIndex = initialIndex;
}

void SwipeToSwitchItemsControl::Describe(Type<SwipeToSwitchItemsControl>& type) {
  using Self = SwipeToSwitchItemsControl;
  type.Required("swipeToSwitchItems", &Self::swipeToSwitchItems);
  type.Required("correctOrderedItemsByIds", &Self::correctOrderedItemsByIds);
  type.Field("disableInteractionAtFinish", &Self::disableInteractionAtFinish).Field("switchSound", &Self::switchSound);
  type.Field("OnActionFinished", &Self::OnActionFinished).Check(&Self::CheckSetUp);
  type.Handler("Restart", &Self::Restart).Handler("EnableItemsInteraction", &Self::EnableItemsInteraction);
}
REGISTER_COMPONENT(SwipeToSwitchItemsControl);

void SwipeToSwitchItemsControl::CheckSetUp() const {
  std::vector<int> ids;
  for (const auto& item : swipeToSwitchItems) {
    // The count so far serves as the place to look for. Three items at 0, 0 and 2 pass for place 0
    // and fail for place 1. When as many places as items are all found, none can be taken twice.
    Require(bool(GetItemByIndex(static_cast<int>(ids.size()))), "the items must take each place from 0 on once");
    ids.push_back(item->ItemId);
  }
  Require(std::ranges::is_permutation(ids, correctOrderedItemsByIds), "the winning order must list each item's id");
}

void SwipeToSwitchItemsControl::OnFirstFrame() {
  SetUpCurrentState();
  for (const auto& item : swipeToSwitchItems) {
    // `OnSwiped` comes for every direction, so `swipeDirection` need not list left or right for a
    // swap to work.
    item->OnSwiped.Add(this, [this, item](SwipeDirection dir) { RegisterItemSwiped(item, dir); });
  }
}

void SwipeToSwitchItemsControl::SetUpCurrentState() {
  currentItemsOrder.assign(swipeToSwitchItems.size(), {});
  // `at` needs each index to be within the row, which `CheckSetUp` has required.
  for (const auto& item : swipeToSwitchItems) currentItemsOrder.at(item->CurrentIndex) = item;
}

void SwipeToSwitchItemsControl::Restart() {
  // The items go first, because the order is rebuilt from the indices that they restore.
  for (const auto& item : swipeToSwitchItems) item->ResetItem();
  SetUpCurrentState();
}

void SwipeToSwitchItemsControl::RegisterItemSwiped(Ref<SwipeToSwitchItem> item, SwipeDirection direction) {
  if (direction == SwipeDirection::up || direction == SwipeDirection::down) return;
  // Left is the lower index. An item at 0 swiped left asks for place -1, finds nobody there, and
  // stays.
  const auto neighbour = GetItemByIndex(item->CurrentIndex + (direction == SwipeDirection::left ? -1 : 1));
  if (neighbour) SwichItems(item, neighbour);
}

Ref<SwipeToSwitchItem> SwipeToSwitchItemsControl::GetItemByIndex(int index) const {
  const auto found = std::ranges::find(swipeToSwitchItems, index, [](const auto& item) { return item->CurrentIndex; });
  return found == swipeToSwitchItems.end() ? nullptr : *found;
}

void SwipeToSwitchItemsControl::SwichItems(Ref<SwipeToSwitchItem> itemSwiped, Ref<SwipeToSwitchItem> exchangeItem) {
  // Both records change before the slide begins, so a swipe made during it already works from the
  // new order.
  std::swap(currentItemsOrder.at(itemSwiped->CurrentIndex), currentItemsOrder.at(exchangeItem->CurrentIndex));
  std::swap(itemSwiped->CurrentIndex, exchangeItem->CurrentIndex);
  SwitchItemsAnimation(itemSwiped, exchangeItem, {this, &SwipeToSwitchItemsControl::OnSwitched});
}

void SwipeToSwitchItemsControl::SwitchItemsAnimation(Ref<SwipeToSwitchItem> itemSwiped,
                                                     Ref<SwipeToSwitchItem> exchangeItem, Action OnComplete) {
  constexpr float kSeconds = 0.2f;
  const Ref<Node> a = itemSwiped->node, b = exchangeItem->node;
  tween::Kill(a);
  tween::Kill(b);
  // To the places and not to each other, since either may still have been on its way from an earlier swap.
  tween::MoveX(b, PlaceX(exchangeItem->CurrentIndex), kSeconds);
  // Only this slide carries the callback, so one swap leads to one check; both slides last equally
  // long.
  tween::MoveX(a, PlaceX(itemSwiped->CurrentIndex), kSeconds).OnComplete(OnComplete);
  PlaySwitchItemsSound();
}

// A place is known by the item that started in it. If A, B and C rest at x -2, 0 and 2 and A swaps
// with B, A now has index 1, B is the one that started at 1, and A slides to 0. `RestPosition`
// goes through the parent, so this still holds after the row has been moved.
float SwipeToSwitchItemsControl::PlaceX(int index) const {
  const auto startedThere = [index](const Ref<SwipeToSwitchItem>& item) { return item->InitialIndex() == index; };
  const auto item = std::ranges::find_if(swipeToSwitchItems, startedThere);
  Require(item != swipeToSwitchItems.end(), "the row's items have not been initialized");
  return (*item)->RestPosition().x;
}

void SwipeToSwitchItemsControl::OnSwitched() {
  if (!CheckForWin()) return;
  // Switched off before the event, so that a listener can enable the items again.
  if (disableInteractionAtFinish) EnableItemsInteraction(false);
  OnActionFinished.Invoke();
}

bool SwipeToSwitchItemsControl::CheckForWin() {
  const auto idOf = [](const Ref<SwipeToSwitchItem>& item) { return item->ItemId; };
  // Items that share an id are interchangeable: for the order 1, 1, 2 either of the first two may
  // stand in front.
  return std::ranges::equal(currentItemsOrder, correctOrderedItemsByIds, {}, idOf);
}

void SwipeToSwitchItemsControl::EnableItemsInteraction(bool enable) {
  for (const auto& item : swipeToSwitchItems) item->EnableInteraction(enable);
}

}  // namespace location
