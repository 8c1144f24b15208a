#pragma once

#include "location/mini_game/mini_game.h"
#include "location/puzzles/drag_to_slots.h"

namespace story::awakening {

using namespace location;

/// The pills: each into the slot whose id is its own. Bit i of the state is pill i in its place.
class PillsControl : public Behaviour {
 public:
  static void Describe(Type<PillsControl>& type);

  int CurState() const { return _curState; }
  int WinMask() const { return _winMask; }

  /// Seconds of a skip's flight, and of the pause after each pill.
  static constexpr float kSkipFlight = 0.5f, kSkipPause = 0.7f;

  std::vector<Ref<ItemDragToSlots>> pills;
  std::vector<Ref<DragSlot>> slots;
  Ref<MiniGame> miniGame;
  Ref<MiniGameUI> miniGameUI;
  Event<> OnGameFinished;

 private:
  void OnFirstFrame() override;
  void OnPillTouched(Ref<ItemDragToSlots> pill);
  void OnPillDropped(Ref<ItemDragToSlots> pill);
  void Skip() { StartRoutine(SkipRoutine()); }
  Routine SkipRoutine();

  int _curState = 0;
  int _winMask = 0;
};

}  // namespace story::awakening
