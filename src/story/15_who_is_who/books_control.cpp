/*
 * Runs the bookshelf puzzle, from the return of the missing book to the win. Each finished move of
 * a book restores its depth, and the end of a player's action also checks the order, which is read
 * from the slot that each book records. The skip bypasses that check and lays the books by
 * _solutionOrder. The missing book's active state doubles as the record that it has been brought.
 */
#include "story/15_who_is_who/books_control.h"

namespace story::who_is_who {

void BooksControl::Describe(Type<BooksControl>& type) {
  using Self = BooksControl;
  type.Required("_loc", &Self::_loc).Required("_minigame", &Self::_minigame);
  type.Required("_booksParent", &Self::_booksParent).Required("_slotsParent", &Self::_slotsParent);
  type.Required("_slots", &Self::_slots)
      .Required("_items", &Self::_items)
      .Required("_missingBook", &Self::_missingBook);
  type.Required("_solutionOrder", &Self::_solutionOrder);
  type.Handler("BookIsPlaced", &Self::BookIsPlaced).Handler("SetSolvedState", &Self::SetSolvedState);
  type.Bool("IsMissingBookBack", &Self::IsMissingBookBack).Bool("IsSolved", &Self::IsSolved);
  type.Check([](Self& self) {
    // With one place to spare, seven books have eight places, so a book can be moved while the
    // others stay put.
    Require(self._slots.size() == self._items.size() + 1, "the shelf needs one place more than it has books");
    Require(self._solutionOrder.size() == self._items.size(), "the skip needs a book for each place but the last");
    // IsSolved walks _items alone, so a missing book outside that list would not count toward the
    // order.
    Require(std::ranges::find(self._items, Ref<ItemDragToSlots>(self._missingBook)) != self._items.end(),
            "the missing book must be one of the books");
  });
}
REGISTER_COMPONENT(BooksControl);

void BooksControl::OnFirstFrame() {
  _booksParent->SetLocalPosition(Vec3(Vec2(_booksParent->LocalPosition()), kBooksZ));
  _slotsParent->SetLocalPosition(Vec3(Vec2(_slotsParent->LocalPosition()), kSlotsZ));
  for (const auto& book : _items) {
    book->OnActionFinishedCallback.Add(this, [this, book] {
      PutInFront(book);
      CheckForWin();
    });
    book->OnItemDroppedOnSlot.Add(this, [this](Ref<ItemDragToSlots> dropped) { PutInFront(dropped); });
    book->OnMoveFinished.Add(this, [this, book] { PutInFront(book); });
    book->OnMovedBackAfterOutsidePlaced.Add(this, [this, book] { PutInFront(book); });
  }
  // If the book is already on the shelf, BookIsPlaced returns early and would not offer the skip,
  // so it is offered here.
  if (IsMissingBookBack()) OfferSkip();
}

void BooksControl::PutInFront(const Ref<ItemDragToSlots>& book) {
  book->node->SetLocalPosition(Vec3(Vec2(book->node->LocalPosition()), kBooksZ));
}

// A skip before the book is back would win with a gap on the shelf, so it is offered only from then on.
void BooksControl::OfferSkip() {
  if (std::exchange(isSkipOffered, true)) return;
  _minigame->UI()->OnSkipClicked.Add(this, &BooksControl::Skip);
}

void BooksControl::BookIsPlaced() {
  // A second call must not put the book in another slot while its first one still holds it.
  if (IsMissingBookBack()) return;
  const auto free = std::ranges::find_if(_slots, [](const Ref<DragSlot>& slot) { return slot->IsEmpty(); });
  if (free == _slots.end()) return;
  _missingBook->node->SetActive(true);
  _missingBook->InitializeToSlot(_loc, *free);
  PutInFront(_missingBook);
  OfferSkip();
  // Handing the book over can itself complete the order, with no drag to trigger the check.
  CheckForWin();
}

bool BooksControl::IsSolved() const {
  if (!IsMissingBookBack()) return false;
  int previous = -1;
  for (const auto& book : _items) {
    // A book in the hand, or on its way back, stands nowhere: the shelf cannot read right without it.
    if (!book->curSlot) return false;
    const int id = book->curSlot->slotID;
    // The first book may stand in place 0 or 1, and each later one exactly one place further. Ids
    // 1, 2, 3 pass; 0, 1, 3 fail at the 3; 2, 3, 4 fail at once.
    if (previous < 0 ? id > 1 : id != previous + 1) return false;
    previous = id;
  }
  return true;
}

void BooksControl::CheckForWin() {
  if (!IsSolved()) return;
  LockBooks();
  _minigame->PlayMiniGameWinAnimation({}, true);
}

void BooksControl::LockBooks() {
  for (const auto& book : _items) book->EnableInteraction(false);
}

void BooksControl::Skip() {
  _minigame->EnableMiniGameInteraction(false);
  for (size_t i = 0; i < _solutionOrder.size(); ++i) {
    const Ref<ItemDragToSlots> book = _solutionOrder.at(i);
    // A book still gliding from a drag would otherwise be pulled by two tweens at once.
    tween::Kill(book->node);
    // A slot's local position is used as the book's, which is right only while the parents of both
    // line up.
    const Vec3 place(Vec2(_slots.at(i)->node->LocalPosition()), kBooksZ);
    auto move = tween::LocalMove(book->node, place, kSkipSeconds);
    // All moves last equally long, so the first one's end stands for all, and the win plays once.
    if (i == 0) {
      move.OnComplete(this, [this] {
        LockBooks();
        _minigame->PlayMiniGameWinAnimation({}, true);
      });
    }
  }
}

void BooksControl::SetSolvedState() {
  _missingBook->node->SetActive(true);
  // Every slot is emptied first, since the books fill all but the last, which must not keep a book
  // from an earlier layout.
  for (const auto& slot : _slots) slot->item = {};
  for (size_t i = 0; i < _solutionOrder.size(); ++i) {
    const Ref<ItemDragToSlots> book = _solutionOrder.at(i);
    const Ref<DragSlot> slot = _slots.at(i);
    book->node->SetLocalPosition(Vec3(Vec2(slot->node->LocalPosition()), kBooksZ));
    book->curSlot = book->curSlotDisplay = slot;
    slot->item = book;
  }
  LockBooks();
}

}  // namespace story::who_is_who
