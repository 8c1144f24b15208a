#pragma once

#include "location/puzzles/drag_to_slots.h"

namespace story::hermits_house {

using namespace location;

/// The garden gate's lock of carved pieces. It opens once every slot holds the piece of its own number.
class GatesControl : public Behaviour {
 public:
  static void Describe(Type<GatesControl>& type);

  bool IsOpen() const { return isOpen; }
  /// Whether every slot holds its own piece.
  bool IsSolved() const;

  std::vector<Ref<ItemDragToSlots>> _items;
  std::vector<Ref<DragSlot>> _slots;
  Event<> OnGatesOpen;
  /// Every slot is taken, but not every piece is in its own: the player is told that the shapes must match.
  Event<> OnGatesWrong;

 private:
  void OnFirstFrame() override;
  void CheckWin();

  bool isOpen = false;
};

}  // namespace story::hermits_house
