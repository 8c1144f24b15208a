/*
 * Runs a puzzle in which three digits must read the target from left to right. `digits` keeps the
 * starting order while `orderedDigits` follows the carousel, so presses, reading and drawing go
 * through the latter and restoring goes through the former. Presses and swipes both lead to
 * `CheckWin`, and a win or a skip ends in `Finish`. `isSwiping` keeps presses, further swipes and
 * the restart button out while the carousel turns, and makes a skip wait its turn.
 */
#include "story/05_school/digits/digit_display_controller.h"

#include "location/location.h"

namespace story::school {

void DigitDisplayController::Describe(Type<DigitDisplayController>& type) {
  using Self = DigitDisplayController;
  type.Field("digits", &Self::digits).Field("swipeController", &Self::swipeController);
  type.Field("digitPositions", &Self::digitPositions).Required("swiperTuner", &Self::swiperTuner);
  type.Field("swipeTunerPosition", &Self::swipeTunerPosition).Required("miniGameUI", &Self::miniGameUI);
  type.Required("miniGame", &Self::miniGame).Required("location", &Self::location);
  type.Field("swipeAnimationDuration", &Self::swipeAnimationDuration).Field("skipResetDelay", &Self::skipResetDelay);
  type.Field("skipJumpDuration", &Self::skipJumpDuration).Field("skipJumpPunch", &Self::skipJumpPunch);
  type.Field("skipSegmentLightUpDelay", &Self::skipSegmentLightUpDelay);
  type.Field("scrollSwipeSound", &Self::scrollSwipeSound).Field("OnGameFinished", &Self::OnGameFinished);
  type.Handler("PressSegmentButton", &Self::PressSegmentButton).Handler("Reset", &Self::Reset);
  type.Handler("SkipCoroutine", &Self::SkipCoroutine).Bool("IsFinished", &Self::IsFinished);
  type.Check([](const Self& self) {
    Require(self.swipeTunerPosition.size() == kPlaces, "the tuner needs its left end, middle and right end");
  });
}
REGISTER_COMPONENT(DigitDisplayController);

// The digits, their places and the swipe controller are checked here rather than being declared as
// required. If one is missing, the component disables itself before it subscribes to anything. The
// segment states recorded here are what `Reset` later restores.
void DigitDisplayController::OnFirstFrame() {
  const auto isSet = [](const auto& entry) { return bool(entry); };
  if (digits.size() != kPlaces || !std::ranges::all_of(digits, isSet) || !swipeController ||
      digitPositions.size() != kPlaces || !std::ranges::all_of(digitPositions, isSet)) {
    Log::Error(
        "DigitDisplayController is not configured correctly. Assign all digits, positions, and the swipe controller.");
    SetEnabled(false);
    return;
  }
  isConfigured = true;
  miniGameUI->OnSkipClicked.Add(this, &DigitDisplayController::OnSkip);
  miniGameUI->OnRestartClicked.Add(this, &DigitDisplayController::OnReset);
  orderedDigits = digits;
  for (int i = 0; i < kPlaces; ++i) {
    initialDigitStates.push_back(digits.at(i)->GetCurrentState());
    digits.at(i)->node->SetLocalPosition(Place(i));
  }
  swipeController->OnSwiped.Add(this, &DigitDisplayController::HandleSwipe);
}

void DigitDisplayController::OnDestroyed() {
  if (isConfigured && swipeController) swipeController->OnSwiped.Remove(this);
}

std::vector<int> DigitDisplayController::Reading() const {
  std::vector<int> reading;
  for (const auto& digit : orderedDigits) reading.push_back(digit->GetValue());
  return reading;
}

// Index 1 of `orderedDigits` is whichever digit now stands in the middle place, so a digit has to
// be swiped there before it can be edited.
void DigitDisplayController::PressSegmentButton(int segmentIndex) {
  if (isSwiping || isWin) return;
  orderedDigits.at(1)->ToggleSegment(segmentIndex);
  CheckWin();
}

// `isWin` follows the present reading and turns false again if a later swipe spoils it.
// `isFinished` stays true once set, which is why `OnGameFinished` fires a single time.
void DigitDisplayController::CheckWin() {
  isWin = std::ranges::equal(Reading(), targetNumber);
  if (isWin) Finish();
}

void DigitDisplayController::Finish() {
  if (!std::exchange(isFinished, true)) OnGameFinished.Invoke();
}

void DigitDisplayController::HandleSwipe(SwipeDirection direction) {
  if (direction != SwipeDirection::left && direction != SwipeDirection::right) return;
  if (isSwiping) return;
  SoundManager::PlaySound(scrollSwipeSound);
  swiping = StartRoutine(Swipe(direction));
}

// A swipe to the left moves each digit one place left and brings the leftmost round to the right
// end: 6 9 4 becomes 9 4 6. It has two legs of `swipeAnimationDuration` each, so 0.8 seconds by
// default.
Routine DigitDisplayController::Swipe(SwipeDirection direction) {
  isSwiping = true;
  swipeController->EnableInteraction(false);
  location->EnableInteraction(false);

  // The points beyond both ends are set one left-to-middle step outside. With places at x = -2, 0
  // and 2, they lie at -4 and 4.
  const Vec3 left = Place(0), middle = Place(1), right = Place(2);
  const Vec3 step = middle - left;
  const Vec3 farLeft = left - step, farRight = right + step;
  const Ref<Digit> d0 = orderedDigits.at(0), d1 = orderedDigits.at(1), d2 = orderedDigits.at(2);
  const float seconds = swipeAnimationDuration;
  // The tuner goes back to its middle first, so that each swipe shows it travelling out from
  // there.
  swiperTuner->SetLocalPosition(Vec2(swipeTunerPosition.at(1), swiperTuner->LocalPosition().y));

  Ref<Digit> wrapping;
  Vec3 wrapFrom{0}, wrapTo{0};
  Tween last;
  if (direction == SwipeDirection::left) {
    orderedDigits = {d1, d2, d0};
    tween::LocalMove(d1->node, left, seconds);
    tween::LocalMove(d2->node, middle, seconds);
    last = tween::LocalMove(d0->node, farLeft, seconds);
    tween::LocalMoveX(swiperTuner, swipeTunerPosition.at(0), seconds).Ease(Ease::Linear);
    wrapping = d0, wrapFrom = farRight, wrapTo = right;
  } else {
    orderedDigits = {d2, d0, d1};
    tween::LocalMove(d0->node, middle, seconds);
    tween::LocalMove(d1->node, right, seconds);
    last = tween::LocalMove(d2->node, farRight, seconds);
    tween::LocalMoveX(swiperTuner, swipeTunerPosition.at(2), seconds).Ease(Ease::Linear);
    wrapping = d2, wrapFrom = farLeft, wrapTo = left;
  }
  // The three moves last equally long, so waiting for one covers them all. Only then does the
  // wrapping digit jump to the opposite outer point, from which it slides into the free place.
  co_await last;
  wrapping->node->SetLocalPosition(wrapFrom);
  co_await tween::LocalMove(wrapping->node, wrapTo, seconds);

  // The order changed when the swipe began, but the win is checked only now, when the digits have
  // arrived.
  CheckWin();
  swipeController->EnableInteraction(true);
  location->EnableInteraction(true);
  isSwiping = false;
  if (std::exchange(isSkipPending, false)) StartRoutine(SkipCoroutine());
}

void DigitDisplayController::StopOwnTweens() {
  for (const auto& digit : digits) tween::Kill(digit->node);
  tween::Kill(swiperTuner);
}

void DigitDisplayController::OnReset() {
  if (!isSwiping) Reset();
}

// The routine and the tweens stop before positions are written; otherwise a running move would
// carry a digit away from its place again.
void DigitDisplayController::Reset() {
  isSwiping = false;
  swiping.Stop();
  StopOwnTweens();
  for (int i = 0; i < kPlaces; ++i) digits.at(i)->SetState(initialDigitStates.at(i));
  orderedDigits = digits;
  for (int i = 0; i < kPlaces; ++i) digits.at(i)->node->SetLocalPosition(Place(i));
  swipeController->EnableInteraction(true);
}

// A skip during a swipe is only remembered, and `Swipe` starts it as its last step. Several such
// requests still lead to one skip.
void DigitDisplayController::OnSkip() {
  if (isSwiping) {
    isSkipPending = true;
    return;
  }
  StartRoutine(SkipCoroutine());
}

Routine DigitDisplayController::SkipCoroutine() {
  isSwiping = true;
  Reset();
  // This has to follow `Reset`, which turns the swipe control back on.
  swipeController->EnableInteraction(false);
  miniGame->EnableMiniGameInteraction(false);
  co_await Seconds(skipResetDelay);

  Tween punch;
  for (const auto& digit : digits) punch = tween::PunchScale(digit->node, skipJumpPunch, skipJumpDuration, 1, 0.5f);
  co_await punch;

  // `Reset` has put the digits back in their starting order, so they are drawn from left to right,
  // one finishing before the next begins. At the default delay 9, 4 and 6 take 0.4, 0.3 and 0.4
  // seconds.
  for (int i = 0; i < kPlaces; ++i) {
    co_await orderedDigits.at(i)->ForceDisplayNumberAnimated(targetNumber.at(i), skipSegmentLightUpDelay);
  }
  co_await Seconds(0.5);
  Finish();
  miniGame->EnableMiniGameInteraction(true);
}

}  // namespace story::school
