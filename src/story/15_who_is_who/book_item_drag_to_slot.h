#pragma once

#include "location/puzzles/drag_to_slots.h"

namespace story::who_is_who {

using namespace location;

/// The book that was missing from the shelf. It is not there until it is brought, and then it stands straight in a
/// slot.
class BookItemDragToSlot : public ItemDragToSlots {
 public:
  static void Describe(Type<BookItemDragToSlot>& type);

  /// Makes `slot` its first, current and shown place and its home, and initializes it there.
  void InitializeToSlot(Ref<Location> loc, Ref<DragSlot> slot);
};

}  // namespace story::who_is_who
