#pragma once

#include "location/items/item_def_swipe.h"
#include "location/puzzles/counter_slot.h"

namespace location {

/// One wheel of a lock. In a scene, the name of the wheel alone will do.
struct SlotData {
  static void Describe(Type<SlotData>& type);

  int TargetNumber = 0;
  Ref<CounterSlot> Slot;
  /// The one beside `Slot` unless given.
  Ref<ItemDefSwipe> Swipe;
};

struct SlotSwipeInstruction {
  static void Describe(Type<SlotSwipeInstruction>& type);

  SwipeDirection Add = SwipeDirection::down;
  SwipeDirection Subtract = SwipeDirection::up;
};

/// A lock of wheels that are turned by swiping.
class CounterSlotCodeControl : public Behaviour, public IInteractable {
 public:
  static void Describe(Type<CounterSlotCodeControl>& type);

  void RegisterOnSlotSipwed(const SlotData& caseSlot, SwipeDirection dir);
  bool CheckForWin() const;
  void EnableInteraction(bool enable) override;
  void Win() { OnCodeMatched.Invoke(); }

  /// For a skip: locks the wheels, rolls them all to the code, and wins when the last has arrived.
  void Solve();
  /// Rolls them to 0, and leaves them locked if they were.
  void Restart();
  /// As it was left in an earlier play: on the code and locked, with no sound and no event.
  void Restore();

  /// Left to right.
  std::vector<SlotData> slots;
  /// Seconds for a digit to leave the window.
  float scrollSpeed = 0.2f;
  bool disableInteractionAtFinish = false;
  SlotSwipeInstruction _slotSwipeInfo;
  AudioClip _swipeSound;
  /// When the roll that completes the code has ended.
  Event<> OnCodeMatched;

 private:
  void FinishLoading();
  void OnFirstFrame() override;

  /// A scene's short way to give every `TargetNumber`.
  std::vector<int> code;
};

}  // namespace location
