#pragma once

#include "location/mini_game/mini_game.h"
#include "location/puzzles/drag_to_slots.h"

namespace story::hospital {

using namespace location;

/// Sorting: each piece into the slot whose id is its own. The scene decides what the win shows.
class ItemInBoxControl : public Behaviour {
 public:
  static void Describe(Type<ItemInBoxControl>& type);

  void Win() { WinAction.Invoke(); }

  Event<> WinAction;

 private:
  /// Seconds of the skip's glide.
  static constexpr float kSkipSeconds = 0.8f;

  void OnFirstFrame() override;
  void ItemPlaced();
  void Skip();
  void Restart();

  Ref<MiniGame> _minigame;
  std::vector<Ref<DragSlot>> _slots;
  /// Piece i belongs in slot i.
  std::vector<Ref<ItemDragToSlots>> _items;
};

}  // namespace story::hospital
