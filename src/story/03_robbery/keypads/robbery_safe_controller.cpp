/*
 * Takes a code typed on a keypad, shows it padded with dashes, and swaps the closed safe for the
 * open one when enter finds a match. The typed digits live in currentVal, and the display is
 * redrawn from it after each change. isOpened keeps OnSafeOpened to one call until a restart. Skip
 * resets the safe and then presses the scene's buttons on a timer.
 */
#include "story/03_robbery/keypads/robbery_safe_controller.h"

namespace story::robbery {

void RobberySafeController::Describe(Type<RobberySafeController>& type) {
  using Self = RobberySafeController;
  type.Required("displayText", &Self::displayText);
  type.Required("openedSafe", &Self::openedSafe).Required("closedSafe", &Self::closedSafe);
  type.Required("openedSR", &Self::openedSR).Required("closedSR", &Self::closedSR);
  type.Required("animatedInputButtons", &Self::animatedInputButtons)
      .Required("buttonColliders", &Self::buttonColliders);
  type.Field("safeOpenSoundInfo", &Self::safeOpenSoundInfo).Field("buttonSoundInfo", &Self::buttonSoundInfo);
  type.Field("OnSafeOpened", &Self::OnSafeOpened).Field("OnWrongCode", &Self::OnWrongCode);
  type.Field("wrongSoundInfo", &Self::wrongSoundInfo);

  type.Handler("OnNumberClick", &Self::OnNumberClick).Handler("OnClearClick", &Self::OnClearClick);
  type.Handler("OnEnterClick", &Self::OnEnterClick).Handler("OnRestartClicked", &Self::OnRestartClicked);
  type.Handler("OnSkipClicked", &Self::OnSkipClicked).Bool("IsOpened", &Self::IsOpened);
}
REGISTER_COMPONENT(RobberySafeController);

void RobberySafeController::UpdateDisplay() {
  std::string shown = currentVal;
  // Pads to the code's length, so 80 shows as 80--; the max keeps resize from cutting typed text.
  shown.resize(std::max(shown.size(), CORRECT_VAL.size()), '-');
  displayText->SetText(shown);
}

void RobberySafeController::OnNumberClick(std::string number) {
  if (currentVal.size() >= CORRECT_VAL.size()) return;
  currentVal += number;
  UpdateDisplay();
  PlayKey();
}

void RobberySafeController::OnClearClick() {
  if (!currentVal.empty()) currentVal.pop_back();
  UpdateDisplay();
  PlayKey();
}

void RobberySafeController::OnEnterClick() {
  PlayKey();
  // Compared before isOpened is looked at, so the right code entered again repeats the sound but
  // not the event. A wrong code stays typed in: after 8064, one clear and a 5 make it right.
  if (currentVal == CORRECT_VAL) return OpenSafe();
  if (isOpened) return;
  SoundManager::PlaySound(wrongSoundInfo);
  OnWrongCode.Invoke();
}

void RobberySafeController::OpenSafe() {
  ShowOpened(true);
  SoundManager::PlaySound(safeOpenSoundInfo);
  if (!std::exchange(isOpened, true)) OnSafeOpened.Invoke();
}

void RobberySafeController::ShowOpened(bool opened) {
  closedSafe->SetActive(!opened);
  openedSafe->SetActive(opened);
  closedSR->SetEnabled(!opened);
  openedSR->SetEnabled(opened);
}

void RobberySafeController::OnRestartClicked() {
  currentVal.clear();
  UpdateDisplay();
  ShowOpened(false);
  isOpened = false;
}

// The frame holds the ways out from a paid skip until the safe's opening ends the game.
void RobberySafeController::OnSkipClicked() {
  for (const auto& key : buttonColliders) key->SetEnabled(false);
  // Has to empty currentVal before the replay, since OnNumberClick drops digits once four are in.
  OnRestartClicked();
  StopAllRoutines();
  StartRoutine(Replay());
}

Routine RobberySafeController::Replay() {
  co_await Seconds(kReplayStartSeconds);
  // Each press takes 0.7 s with its gap, so four digits and enter need about 3.65 s, opening wait
  // included.
  for (const auto& button : animatedInputButtons) {
    button->OnMouseDown();
    co_await Seconds(kReplayPressSeconds);
    button->OnMouseUp();
    co_await Seconds(kReplayGapSeconds);
  }
}

}  // namespace story::robbery
