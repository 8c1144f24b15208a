/*
 * Repeats in a freshly loaded scene what finding its hidden objects had changed.
 * `LocationStateSaver` waits until the found flags are ready, then passes over its items and
 * completes those whose object is found. An item first completes the one on its parent, then runs
 * its own states and puts its object away. `SaveableItemFinalState` offers a handler that such a
 * state can call to place an object.
 */
#include "location/state/saveable_item.h"

#include "location/finding/findable.h"
#include "location/items/item_def_click.h"

namespace location {
namespace {

/// As the found effect leaves it: out of sight and reach, even when a puzzle that is solved again switches it on.
void PutAway(const Findable& found) {
  found.node->Get<SpriteRenderer>()->SetEnabled(false);
  found.node->SetPosition(Vec2(0, -100));
  found.node->SetActive(false);
}

}  // namespace

void SaverState::Describe(Type<SaverState>& type) {
  type.Field("StateName", &SaverState::StateName).Field("StateRelatedActions", &SaverState::StateRelatedActions);
  type.Shorthand("StateRelatedActions");
}

void SaveableItem::Describe(Type<SaveableItem>& type) {
  type.Field("FindableItem", &SaveableItem::FindableItem).Field("states", &SaveableItem::states).Shorthand("states");
  type.AfterLoad([](SaveableItem& self) {
    if (!self.FindableItem) self.Construct(self.node->Get<Findable>());
  });
}
REGISTER_COMPONENT(SaveableItem);

void SaveableItem::CompleteRelatedState() {
  // Several children can share a parent, and each asks it to complete; the flag lets its events
  // run once.
  if (Completed) return;
  const Ref<Node> parent = node->Parent();
  // The parent's states run even if its own object is still hidden, as the child's may build on
  // them. The climb ends at the first parent without a saveable item.
  if (const auto outer = parent ? parent->Get<SaveableItem>() : nullptr) outer->CompleteRelatedState();
  CompleteSelf();
  Completed = true;
}

void SaveableItem::CompleteSelf() {
  for (const SaverState& state : states) state.CompleteState();
  if (FindableItem && FindableItem->IsCurrentlyFound()) PutAway(*FindableItem);
}

void SaveableItemFinalState::Describe(Type<SaveableItemFinalState>& type) {
  using Self = SaveableItemFinalState;
  type.Field("_item", &Self::_item).Field("_finalLocalPosition", &Self::_finalLocalPosition);
  type.Field("place", &Self::place).Shorthand("place");
  type.Handler("SetFinalState", &Self::SetFinalState).AfterLoad(&Self::FinishLoading);
}
REGISTER_COMPONENT(SaveableItemFinalState);

void SaveableItemFinalState::FinishLoading() {
  // This has to come first, because the conversion below needs the item's parent and depth.
  if (!_item) _item = node;
  // The mark's world position is turned into the parent's space, since `SetFinalState` sets a
  // local one. The item keeps its own z. A mark overrides a position given in the scene.
  if (place) _finalLocalPosition = {_item->Parent()->WorldToLocal(Vec2(place->Position())), _item->LocalPosition().z};
}

void LocationStateSaver::Describe(Type<LocationStateSaver>& type) {
  type.Field("items", &LocationStateSaver::items);
  type.AfterLoad([](LocationStateSaver& self) {
    // A list from the scene is kept as it is.
    if (!self.items.empty()) return;
    for (const auto& item : self.node->GetAllInChildren<SaveableItem>()) {
      // The items below have not filled in their defaults yet.
      if (item->FindableItem || item->node->Get<Findable>()) self.items.push_back(item);
    }
  });
}
REGISTER_COMPONENT(LocationStateSaver);

Routine LocationStateSaver::RestoreWhenInitialized() {
  if (items.empty() || !items.front()->FindableItem) co_return;
  // The items and the found flags are set up in one step, so one item speaks for all.
  const Ref<Findable> first = items.front()->FindableItem;
  // The owner may not be there at first either, so both are tested at each poll.
  co_await Until([first] { return first->ItemDefClickOwner() && first->ItemDefClickOwner()->IsInitialized; });
  CompleteItemsRelatedStates();
}

void LocationStateSaver::CompleteItemsRelatedStates() {
  for (const auto& item : items) {
    if (item->FindableItem && item->FindableItem->IsCurrentlyFound()) item->CompleteRelatedState();
  }
}

}  // namespace location
