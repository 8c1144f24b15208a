#pragma once

#include "location/mini_game/mini_game.h"
#include "location/puzzles/drag_to_slots.h"

namespace story::who_is_who {

using namespace location;

/// The town map on the reception's wall: each little picture goes on the outline that matches it.
class ChessKnightControl : public Behaviour {
 public:
  static void Describe(Type<ChessKnightControl>& type);

  /// Every picture back where it was first laid.
  void Restart();
  /// Glides every picture onto its outline, and wins.
  void Skip();
  bool IsSolved() const;

  static constexpr float kSkipSeconds = 0.5f;

 private:
  void OnFirstFrame() override;
  void CheckForWin();
  /// Each picture stays on its outline for good.
  void Settle(const Ref<ItemDragToSlots>& item, const Ref<DragSlot>& slot);

  Ref<MiniGame> _minigame;
  std::vector<Ref<DragSlot>> _solutionSlots;
  /// Picture i belongs on outline i.
  std::vector<Ref<ItemDragToSlots>> _items;
  bool isWon = false;
};

}  // namespace story::who_is_who
