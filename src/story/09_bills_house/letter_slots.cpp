/*
 * Each wheel turns swipes into a value and rolls the shader's offset towards it, then reports to
 * the shared lock controller. The value changes at once while the picture follows, so during a
 * roll it may lie outside 0 to 9 until Settle wraps it. The controller checks all wheels at each
 * report and wins once. Its Skip and Restart pass from the minigame's buttons to every wheel.
 */
#include "story/09_bills_house/letter_slots.h"

#include "core/sound/sound_manager.h"

namespace story::bills_house {

void LetterSlot::Describe(Type<LetterSlot>& type) {
  using Self = LetterSlot;
  type.Required("swipe", &Self::swipe).Required("renderer", &Self::renderer);
  type.Field("_initialValue", &Self::_initialValue).Required("_solutionValue", &Self::_solutionValue);
  type.Field("animationDuration", &Self::animationDuration).Field("shaderPropertyName", &Self::shaderPropertyName);
  type.Field("offsetStepSize", &Self::offsetStepSize).Field("_swipeSound", &Self::_swipeSound);
  type.Handler("AddValue", &Self::AddValue).Handler("SubstractValue", &Self::SubstractValue);
  type.Handler("Restart", &Self::Restart).Handler("Skip", &Self::Skip);
  type.Bool("HasRightValueSelected", &Self::HasRightValueSelected).Bool("IsRolling", &Self::IsRolling);
  type.Check([](Self& self) {
    Require(self._initialValue >= 0 && self._initialValue <= 9 && self._solutionValue >= 0 && self._solutionValue <= 9,
            "a wheel's digits are 0 to 9");
  });
}
REGISTER_COMPONENT(LetterSlot);

void LetterSlot::OnFirstFrame() {
  // Until this is set, OnEnabled has nothing to report.
  isReady = true;
  _currValue = _initialValue;
  SetOffset(offsetStepSize * float(_currValue));
  swipe->OnSwiped.Add(this, &LetterSlot::Swiped);
}

void LetterSlot::Swiped(SwipeDirection direction) {
  if (direction == SwipeDirection::down) AddValue();
  if (direction == SwipeDirection::up) SubstractValue();
}

void LetterSlot::AddValue() { Change(1); }

void LetterSlot::SubstractValue() { Change(-1); }

void LetterSlot::Change(int by) {
  if (_swipeSound) SoundManager::PlaySound(_swipeSound, 1);
  // Not wrapped here, so that the roll keeps its direction: from 9 a step down the column aims at
  // 10, not back through eight digits to 0, and Settle then turns 10 into 0.
  _currValue += by;
  StartRoll();
}

float LetterSlot::Offset() const { return renderer->material.GetFloat(shaderPropertyName); }

void LetterSlot::SetOffset(float offset) { renderer->material.SetFloat(shaderPropertyName, offset); }

void LetterSlot::StartRoll() {
  // A swipe during a roll replaces it. The new roll starts from the offset reached so far, so the
  // wheel doesn't jump.
  _animationCoroutine.Stop();
  isRolling = true;
  _animationCoroutine = StartRoutine(Roll());
}

Routine LetterSlot::Roll() {
  const float start = Offset();
  const float target = offsetStepSize * float(_currValue);
  for (float elapsed = 0; elapsed < animationDuration; elapsed += Time::Delta()) {
    // With a step of 1, a roll from 3 to 4 stands at 3.5 when half of the duration has passed. The
    // last frame may fall short of the target, which Settle makes good.
    SetOffset(start + (target - start) * std::clamp(elapsed / animationDuration, 0.0f, 1.0f));
    co_await NextFrame();
  }
  _animationCoroutine = {};
  Settle();
  if (LetterSlotsController::Instance) LetterSlotsController::Instance->ValueHasBeenChanged();
}

void LetterSlot::Settle() {
  isRolling = false;
  // Value and offset are wrapped together: -1 becomes 9 and the offset nine steps.
  _currValue = Wrap(_currValue);
  SetOffset(offsetStepSize * float(_currValue));
}

void LetterSlot::Restart() {
  _animationCoroutine.Stop();
  _animationCoroutine = {};
  isRolling = false;
  // A report still owed belongs to the value being dropped. Restart itself reports nothing to the
  // lock.
  isReportDue = false;
  _currValue = _initialValue;
  SetOffset(offsetStepSize * float(_currValue));
}

void LetterSlot::Skip() {
  // The digit counts as right from here on, but the lock hears of it only when the roll ends.
  _currValue = _solutionValue;
  StartRoll();
}

void LetterSlot::OnDisabled() {
  // Closed in the middle of a roll, the routine stops: the wheel settles where it was going.
  if (!isRolling) return;
  _animationCoroutine.Stop();
  _animationCoroutine = {};
  Settle();
  isReportDue = true;
}

void LetterSlot::OnEnabled() {
  // The exchange clears the debt, so one interrupted roll is reported once.
  if (!isReady || !std::exchange(isReportDue, false)) return;
  if (LetterSlotsController::Instance) LetterSlotsController::Instance->ValueHasBeenChanged();
}

Ref<LetterSlotsController> LetterSlotsController::Instance;

void LetterSlotsController::Describe(Type<LetterSlotsController>& type) {
  using Self = LetterSlotsController;
  type.Required("_minigame", &Self::_minigame).Required("_slots", &Self::_slots);
  type.Field("OnCodeMatched", &Self::OnCodeMatched).Bool("IsWon", &Self::IsWon);
}
REGISTER_COMPONENT(LetterSlotsController);

void LetterSlotsController::OnFirstFrame() {
  // The first controller stays the shared one. A second removes its node before it binds to any
  // button.
  if (Instance && Instance != Ref(this)) {
    node->Destroy();
    return;
  }
  Instance = this;
  _minigame->UI()->OnSkipClicked.Add(this, &LetterSlotsController::Skip);
  _minigame->UI()->OnRestartClicked.Add(this, &LetterSlotsController::Restart);
}

void LetterSlotsController::ValueHasBeenChanged() {
  // After Skip every wheel reports in its turn; those that come after the win stop here.
  if (_winAnimationStarted) return;
  if (!std::ranges::all_of(_slots, &LetterSlot::HasRightValueSelected)) return;
  _winAnimationStarted = true;
  OnCodeMatched.Invoke();
  _minigame->PlayMiniGameWinAnimation({}, true);
}

void LetterSlotsController::Skip() {
  for (const auto& slot : _slots) slot->Skip();
}

void LetterSlotsController::Restart() {
  for (const auto& slot : _slots) slot->Restart();
}

}  // namespace story::bills_house
