/*
 * Watches pictures being dropped on outlines and plays the win once they all match, or glides them
 * home on a skip. Both ways end in Settle and the win animation, and isWon keeps that from
 * happening twice. After a win, Skip and Restart do nothing.
 */
#include "story/15_who_is_who/chess_knight_control.h"

namespace story::who_is_who {

void ChessKnightControl::Describe(Type<ChessKnightControl>& type) {
  using Self = ChessKnightControl;
  type.Required("_minigame", &Self::_minigame).Required("_solutionSlots", &Self::_solutionSlots);
  type.Required("_items", &Self::_items);
  type.Handler("Restart", &Self::Restart).Handler("Skip", &Self::Skip).Bool("IsSolved", &Self::IsSolved);
  // Equal sizes let Skip pair the two lists by index, and a list that is not empty keeps IsSolved
  // from being true of nothing.
  type.Check([](Self& self) {
    Require(!self._items.empty() && self._items.size() == self._solutionSlots.size(), "one picture for each outline");
  });
}
REGISTER_COMPONENT(ChessKnightControl);

void ChessKnightControl::OnFirstFrame() {
  for (const auto& item : _items) item->OnActionFinishedCallback.Add(this, &ChessKnightControl::CheckForWin);
  _minigame->UI()->OnSkipClicked.Add(this, &ChessKnightControl::Skip);
  _minigame->UI()->OnRestartClicked.Add(this, &ChessKnightControl::Restart);
}

bool ChessKnightControl::IsSolved() const {
  return std::ranges::all_of(
      _solutionSlots, [](const Ref<DragSlot>& slot) { return !slot->IsEmpty() && slot->item->itemID == slot->slotID; });
}

void ChessKnightControl::CheckForWin() {
  if (isWon || !IsSolved()) return;
  isWon = true;
  for (const auto& slot : _solutionSlots) Settle(slot->item, slot);
  _minigame->PlayMiniGameWinAnimation({}, true);
}

void ChessKnightControl::Settle(const Ref<ItemDragToSlots>& item, const Ref<DragSlot>& slot) {
  item->node->SetParent(slot->node);
  item->EnableInteraction(false);
  if (const auto collider = item->node->Get<Collider>()) collider->SetEnabled(false);
}

void ChessKnightControl::Skip() {
  if (isWon) return;
  _minigame->EnableMiniGameInteraction(false);
  // Pairs go by index here, while IsSolved compares IDs, so both lists have to be in the same
  // order.
  for (size_t i = 0; i < _items.size(); ++i) {
    const Ref<ItemDragToSlots> item = _items.at(i);
    tween::Kill(item->node);
    auto move = tween::Move(item->node, Vec2(_solutionSlots.at(i)->node->Position()), kSkipSeconds);
    // The moves all last half a second, so the first one's end stands for the rest and the win is
    // reported once.
    if (i > 0) continue;
    move.OnComplete(this, [this] {
      if (std::exchange(isWon, true)) return;
      for (size_t k = 0; k < _items.size(); ++k) Settle(_items.at(k), _solutionSlots.at(k));
      _minigame->PlayMiniGameWinAnimation({}, true);
    });
  }
}

void ChessKnightControl::Restart() {
  if (isWon) return;
  for (const auto& item : _items) item->ResetAtSpawnPos();
}

}  // namespace story::who_is_who
