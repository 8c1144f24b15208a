/*
 * Turns the wheels of a code lock by swipes and raises one event when they all show their targets.
 * A swipe changes a wheel's number at once and starts its roll, so the check for a win can follow
 * immediately, while the event waits for the roll to end. Solve, Restart and Restore set the
 * wheels without a swipe and skip that check.
 */
#include "location/puzzles/code_lock.h"

namespace location {

void SlotData::Describe(Type<SlotData>& type) {
  type.Required("Slot", &SlotData::Slot).Shorthand("Slot");
  type.Field("TargetNumber", &SlotData::TargetNumber).Field("Swipe", &SlotData::Swipe);
  type.AfterLoad([](SlotData& self) {
    if (!self.Swipe) self.Swipe = self.Slot->node->Get<ItemDefSwipe>();
    Require(bool(self.Swipe), "nothing takes the swipes of this wheel");
  });
}

void SlotSwipeInstruction::Describe(Type<SlotSwipeInstruction>& type) {
  type.Field("Add", &SlotSwipeInstruction::Add).Field("Subtract", &SlotSwipeInstruction::Subtract);
}

void CounterSlotCodeControl::Describe(Type<CounterSlotCodeControl>& type) {
  using Self = CounterSlotCodeControl;
  type.Required("slots", &Self::slots).Field("code", &Self::code).Field("scrollSpeed", &Self::scrollSpeed);
  type.Field("disableInteractionAtFinish", &Self::disableInteractionAtFinish);
  type.Field("_slotSwipeInfo", &Self::_slotSwipeInfo).Field("_swipeSound", &Self::_swipeSound);
  type.Field("OnCodeMatched", &Self::OnCodeMatched).Bool("CheckForWin", &Self::CheckForWin);
  type.Handler("EnableInteraction", &Self::EnableInteraction).Handler("Win", &Self::Win);
  type.Handler("Solve", &Self::Solve).Handler("Restart", &Self::Restart).Handler("Restore", &Self::Restore);
  type.AfterLoad(&Self::FinishLoading);
}
REGISTER_COMPONENT(CounterSlotCodeControl);

void CounterSlotCodeControl::FinishLoading() {
  Require(code.empty() || code.size() == slots.size(), "the code needs one digit for each wheel");
  // A given code overrides the targets written in the wheels themselves, so the digit check comes
  // after it. With no code, those targets stand.
  for (size_t i = 0; i < code.size(); ++i) slots.at(i).TargetNumber = code.at(i);
  Require(std::ranges::all_of(slots, &CounterSlot::IsDigit, &SlotData::TargetNumber), "a wheel shows only 0 to 9");
}

void CounterSlotCodeControl::OnFirstFrame() {
  for (const SlotData& wheel : slots) {
    wheel.Swipe->OnSwiped.Add(this, [this, wheel](SwipeDirection dir) { RegisterOnSlotSipwed(wheel, dir); });
  }
}

void CounterSlotCodeControl::RegisterOnSlotSipwed(const SlotData& caseSlot, SwipeDirection dir) {
  // Decided now, though it is reported after the roll, by when other wheels may have turned.
  const Signal won;
  const Action afterRoll{this, [this, won] {
                           if (won.IsRaised()) Win();
                         }};

  // A swipe in neither direction turns no wheel and plays no sound.
  if (dir == _slotSwipeInfo.Add) {
    caseSlot.Slot->AddNumberAndShow(scrollSpeed, afterRoll);
    SoundManager::PlaySound(_swipeSound);
  } else if (dir == _slotSwipeInfo.Subtract) {
    caseSlot.Slot->SubscribeNumberAndShow(scrollSpeed, afterRoll);
    SoundManager::PlaySound(_swipeSound);
  }

  if (!CheckForWin()) return;
  won.Raise();
  // Takes effect while the last roll is still running. With `disableInteractionAtFinish` set, the
  // player cannot turn a wheel off the code before the win is reported.
  EnableInteraction(!disableInteractionAtFinish);
}

bool CounterSlotCodeControl::CheckForWin() const {
  const auto isRight = [](const SlotData& wheel) { return wheel.Slot->CurrentNumber() == wheel.TargetNumber; };
  return std::ranges::all_of(slots, isRight);
}

void CounterSlotCodeControl::EnableInteraction(bool enable) {
  for (const SlotData& wheel : slots) {
    // Only locking touches this flag; enabling leaves it as it stands.
    if (!enable) wheel.Swipe->SetDisableInteractionAtFinish(true);
    wheel.Swipe->EnableInteraction(enable);
  }
}

void CounterSlotCodeControl::Solve() {
  // Locked first, so that no swipe can change a wheel during the rolls.
  EnableInteraction(false);
  for (const SlotData& wheel : slots) {
    // One wheel alone carries the callback, or Win would be raised once for each wheel.
    const bool isLast = &wheel == &slots.back();
    wheel.Slot->ShowNumber(wheel.TargetNumber, scrollSpeed,
                           isLast ? Action(this, &CounterSlotCodeControl::Win) : nullptr);
  }
}

void CounterSlotCodeControl::Restart() {
  for (const SlotData& wheel : slots) wheel.Slot->ShowNumber(0, scrollSpeed, {});
}

void CounterSlotCodeControl::Restore() {
  EnableInteraction(false);
  // Writes the digits directly and passes by CheckForWin, so OnCodeMatched is not raised a second
  // time for a lock solved earlier.
  for (const SlotData& wheel : slots) wheel.Slot->SetNumber(wheel.TargetNumber);
}

}  // namespace location
