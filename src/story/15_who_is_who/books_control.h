#pragma once

#include "location/location.h"
#include "location/mini_game/mini_game.h"
#include "story/15_who_is_who/book_item_drag_to_slot.h"

namespace story::who_is_who {

using namespace location;

/// The reception's bookshelf: once the missing book is back, the volumes must stand side by side in their order, from
/// the first place or the second. The shelf has one place more than it has books.
class BooksControl : public Behaviour {
 public:
  static void Describe(Type<BooksControl>& type);

  /// The missing book is handed to the shelf: it stands in the first free place.
  void BookIsPlaced();
  /// After a restart with the shelf's prize found: the books in order, the missing one among them, nothing to move.
  void SetSolvedState();

  bool IsMissingBookBack() const { return _missingBook->node->IsActive(); }
  /// Whether the shelf reads right: every book of `_items` in a place, in that order, with no gap, from place 0 or 1.
  bool IsSolved() const;

  /// Local depths: the books stand in front of their places, and both behind the frame's blocker.
  static constexpr float kBooksZ = -0.3f;
  static constexpr float kSlotsZ = 0.3f;
  static constexpr float kSkipSeconds = 0.6f;

 private:
  void OnFirstFrame() override;
  void PutInFront(const Ref<ItemDragToSlots>& book);
  void CheckForWin();
  void Skip();
  void OfferSkip();
  void LockBooks();

  Ref<Location> _loc;
  Ref<MiniGame> _minigame;
  Ref<Node> _booksParent;
  Ref<Node> _slotsParent;
  std::vector<Ref<DragSlot>> _slots;
  /// In the order that the solved shelf shows them.
  std::vector<Ref<ItemDragToSlots>> _items;
  Ref<BookItemDragToSlot> _missingBook;
  /// The book for each place, by index, as the skip lays them.
  std::vector<Ref<ItemDragToSlots>> _solutionOrder;

  bool isSkipOffered = false;
};

}  // namespace story::who_is_who
