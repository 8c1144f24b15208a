/*
 * Decides when the sorting is won and carries out restart and skip. Every finished piece action
 * leads to a check of the whole board, and WinAction fires when all slots hold their own piece.
 * Skip goes round that check: it glides the pieces home and raises the win itself.
 */
#include "story/07_hospital/item_in_box_control.h"

namespace story::hospital {

void ItemInBoxControl::Describe(Type<ItemInBoxControl>& type) {
  using Self = ItemInBoxControl;
  type.Required("_minigame", &Self::_minigame).Required("_slots", &Self::_slots).Required("_items", &Self::_items);
  type.Field("WinAction", &Self::WinAction).Handler("Win", &Self::Win);
  type.Check([](Self& self) {
    // Skip pairs pieces and slots by index, and an empty board would count as solved in
    // ItemPlaced.
    Require(!self._slots.empty() && self._slots.size() == self._items.size(), "it needs one piece for each slot");
  });
}
REGISTER_COMPONENT(ItemInBoxControl);

void ItemInBoxControl::OnFirstFrame() {
  for (const auto& item : _items) item->OnActionFinishedCallback.Add(this, &ItemInBoxControl::ItemPlaced);
  _minigame->UI()->OnRestartClicked.Add(this, &ItemInBoxControl::Restart);
  _minigame->UI()->OnSkipClicked.Add(this, &ItemInBoxControl::Skip);
}

void ItemInBoxControl::ItemPlaced() {
  for (const auto& slot : _slots) {
    if (slot->IsEmpty() || slot->item->itemID != slot->slotID) return;
  }
  WinAction.Invoke();
}

void ItemInBoxControl::Skip() {
  _minigame->EnableMiniGameInteraction(false);
  for (size_t i = 0; i < _items.size(); ++i) {
    const Ref<ItemDragToSlots> item = _items.at(i);
    const Ref<Node> slot = _slots.at(i)->node;
    // Each piece ends as a drop would leave it, even one that was still gliding home from a wrong drop.
    tween::LocalRotate(item->node, item->destRotation, kSkipSeconds);
    // All pieces glide for the same time, but only the first raises the win, so it fires once and
    // not once per piece.
    const bool wins = i == 0;
    tween::Move(item->node, slot->Position(), kSkipSeconds).OnComplete(this, [this, item, slot, wins] {
      item->node->SetPosition(slot->Position());
      item->node->SetLocalAngles(item->destRotation);
      item->node->SetLocalScale(item->spawnScale * item->destScaleFactor);
      if (wins) WinAction.Invoke();
    });
  }
}

void ItemInBoxControl::Restart() {
  // Old occupants left in the slots would still count at the next ItemPlaced.
  for (const auto& slot : _slots) slot->item = {};
  for (const auto& item : _items) item->ResetAtSpawnPos();
}

}  // namespace story::hospital
