/*
 * Plays the lock as a chain of pins, with _activePinIndex naming the one that moves. OnLockClicked
 * stops that pin, reads its band flag, and then moves on, restarts or finishes. Restart and Skip
 * are spread over time, and Skip ends with a tap on the last pin, so OnGameFinished is raised from
 * one place however the lock is opened.
 */
#include "story/05_school/unlocker/unlocker_mini_game.h"

namespace story::school {
namespace {

/// Between one pin's drop, or one pin's setting by the skip, and the next.
constexpr double kPinPause = 0.2;

}  // namespace

void UnlockerMiniGame::Describe(Type<UnlockerMiniGame>& type) {
  using Self = UnlockerMiniGame;
  type.Required("pins", &Self::pins).Required("unlocker", &Self::unlocker).Required("miniGameUI", &Self::miniGameUI);
  type.Field("OnGameFinished", &Self::OnGameFinished).Field("OnPinSetRight", &Self::OnPinSetRight);
  type.Field("OnRestartStarted", &Self::OnRestartStarted).Field("OnRestartFinished", &Self::OnRestartFinished);
  type.Handler("OnLockClicked", &Self::OnLockClicked);
  type.Bool("IsFinished", &Self::IsFinished).Bool("IsRestarting", &Self::IsRestarting);
  type.Bool("IsActivePinInGap", &Self::IsActivePinInGap);
  type.Check([](const Self& self) { Require(!self.pins.empty(), "a lock needs a pin"); });
}
REGISTER_COMPONENT(UnlockerMiniGame);

void UnlockerMiniGame::OnFirstFrame() {
  // The bands are drawn here once and not again on a restart, so what the player has learnt of
  // them still holds.
  for (const auto& pin : pins) pin->Init();
  miniGameUI->OnSkipClicked.Add(this, [this] {
    if (!_isFinished) StartRoutine(Skip());
  });
  StartPin(0);
}

void UnlockerMiniGame::StartPin(int index) {
  _activePinIndex = index;
  pins.at(index)->StartMoving(unlocker);
}

void UnlockerMiniGame::StopEveryPin() {
  for (const auto& pin : pins) pin->StopMoving();
}

void UnlockerMiniGame::OnLockClicked() {
  if (_isFinished) return;
  const Ref<LockPin> pin = pins.at(_activePinIndex);
  pin->StopMoving();
  if (!pin->IsInWinGap()) {
    restarting = StartRoutine(Restart());
  } else if (_activePinIndex == std::ssize(pins) - 1) {
    // Set before the event, so a listener that asks IsFinished gets true.
    _isFinished = true;
    OnGameFinished.Invoke();
  } else {
    // The next pin is already the active one when listeners hear of the pin just set.
    StartPin(_activePinIndex + 1);
    OnPinSetRight.Invoke();
  }
}

Routine UnlockerMiniGame::Restart() {
  OnRestartStarted.Invoke();
  unlocker->SetActive(false);
  StopEveryPin();
  for (const auto& pin : pins) {
    // The pause comes before each drop, so three pins are down after 0.6 s.
    co_await Seconds(kPinPause);
    pin->ResetState();
  }
  unlocker->SetActive(true);
  StartPin(0);
  OnRestartFinished.Invoke();
}

Routine UnlockerMiniGame::Skip() {
  // A restart that ran on would drop the pins that the skip has set.
  restarting.Stop();
  // The restart just stopped may have left the pick hidden.
  unlocker->SetActive(true);
  StopEveryPin();
  OnRestartStarted.Invoke();
  for (const auto& pin : pins) {
    pin->SetToWinPos();
    co_await Seconds(kPinPause);
  }
  // With three pins this is 2, the last, whose flag SetToWinPos has raised, so the tap below
  // finishes the game.
  _activePinIndex = std::ssize(pins) - 1;
  OnLockClicked();
}

}  // namespace story::school
