/*
 * Runs the egg game from countdown to win or loss, with the state deciding which reports still
 * count. The end of the opening text, or a later reopening, leads to StartGame, whose countdown
 * sets the spawner going. Eggs then report through Instance, and their reports pass to the
 * progress bar, the spawner and the lives. Won is final: Restart and Skip do nothing after it,
 * while a lost game still allows both.
 */
#include "story/07_hospital/minigame/egg_catcher_control.h"

namespace story::hospital {

void EggCatcherControl::Describe(Type<EggCatcherControl>& type) {
  using Self = EggCatcherControl;
  type.Required("_minigame", &Self::_minigame).Required("_buttons", &Self::_buttons);
  type.Required("_platforms", &Self::_platforms).Required("_eggSpawner", &Self::_eggSpawner);
  type.Required("_progressBar", &Self::_progressBar).Field("_countDownSound", &Self::_countDownSound);
  type.Field("_eggCrashedSound", &Self::_eggCrashedSound).Required("_gameOver", &Self::_gameOver);
  type.Required("_lives", &Self::_lives).Required("_countDown", &Self::_countDown);
  type.Required("_countDownRenderer", &Self::_countDownRenderer).Field("_countDownSprites", &Self::_countDownSprites);
  type.Field("_eggDeliveredSound", &Self::_eggDeliveredSound).Field("OnGameStarted", &Self::OnGameStarted);
  type.Bool("IsPlaying", [](const Self& self) { return self.state == State::Playing; });
  type.Bool("IsOver", [](const Self& self) { return self.state == State::Over; });
  type.Check([](Self& self) {
    // StartGame and ButtonClicked use a button's index as its platform's index.
    Require(self._buttons.size() == self._platforms.size(), "it needs a platform for each button");
    Require(self._lives.size() == MAX_LIVES_COUNT, "it needs five life icons");
  });
}
REGISTER_COMPONENT(EggCatcherControl);

void EggCatcherControl::OnFirstFrame() {
  // A second copy leaves before it subscribes to anything, so the UI events do not drive two
  // games.
  if (Instance && Instance != Ref<EggCatcherControl>(this)) {
    node->Destroy();
    return;
  }
  Instance = this;
  _minigame->EnableMiniGameInteraction(false);
  _minigame->UI()->OnRestartClicked.Add(this, &EggCatcherControl::Restart);
  _minigame->UI()->OnSkipClicked.Add(this, &EggCatcherControl::Skip);
  _minigame->OnInitialTextCompleted.Add(this, &EggCatcherControl::OnInitialTextCompleted);
}

void EggCatcherControl::OnDestroyed() {
  // A duplicate that is being destroyed must not clear the reference to the running game.
  if (Instance == Ref<EggCatcherControl>(this)) Instance = {};
}

void EggCatcherControl::OnInitialTextCompleted() {
  if (std::exchange(_startCalled, true)) return;
  // Closed before its line was: the game starts when it is opened again.
  if (node->IsActiveInHierarchy()) StartGame();
}

void EggCatcherControl::OnEnabled() {
  // A won game stays won.
  if (_startCalled && state != State::Won) Restart();
}

void EggCatcherControl::StartGame() {
  for (int i = 0; i < std::ssize(_buttons); ++i) {
    // Restart comes through here as well; without the flag each new round would add another
    // handler to every button.
    if (!areButtonsWired) _buttons.at(i)->OnActionFinishedCallback.Add(this, [this, i] { ButtonClicked(i); });
    _platforms.at(i)->SetActive(false);
  }
  areButtonsWired = true;
  // A restart during the countdown would otherwise leave two routines running, and the older one
  // would release the eggs early.
  countDown.Stop();
  state = State::CountingDown;
  countDown = StartRoutine(CountDown());
}

Routine EggCatcherControl::CountDown() {
  co_await NextFrame();
  _countDown->SetActive(true);
  if (_countDownSound) _countDownSound->PlayClip();
  // Each sprite holds for a second, so three sprites delay the eggs by three seconds. With no
  // sprites, play begins right after the one-frame wait.
  for (const Sprite& sprite : _countDownSprites) {
    _countDownRenderer->sprite = sprite;
    co_await Seconds(1);
  }
  state = State::Playing;
  _eggSpawner->GameIsStarted(true);
  _minigame->EnableMiniGameInteraction(true);
  _countDown->SetActive(false);
}

void EggCatcherControl::ButtonClicked(int index) {
  // Index 2 switches platform 2 on and all others off; clicking it again leaves it on. Eggs look
  // at this state in their own fixed step.
  for (int i = 0; i < std::ssize(_platforms); ++i) _platforms.at(i)->SetActive(i == index);
}

void EggCatcherControl::OnEggDelivered() {
  // The game may have ended in this very frame, before its eggs were taken away.
  if (state != State::Playing) return;
  if (_eggDeliveredSound) _eggDeliveredSound->PlayClip();
  _progressBar->EggIsDelivered();
  _eggSpawner->EggDelivered();
}

void EggCatcherControl::OnEggCrashed() {
  if (state != State::Playing) return;
  if (_eggCrashedSound) _eggCrashedSound->PlayClip();
  // Told before a possible GameOver, whose Stop sets the number of eggs in play to zero; the other
  // way round it would end at -1.
  _eggSpawner->EggCrashed();
  if (_livesCount <= 0) return;
  --_livesCount;
  // The lowered count is also the index of the icon to hide: 5 becomes 4 and hides the last, 1
  // becomes 0, hides the first and ends the game.
  _lives.at(_livesCount)->SetActive(false);
  if (_livesCount == 0) GameOver();
}

void EggCatcherControl::GameOver() {
  state = State::Over;
  _eggSpawner->Stop();
  _gameOver->SetActive(true);
}

void EggCatcherControl::Win() {
  if (state == State::Won) return;
  state = State::Won;
  countDown.Stop();
  _countDown->SetActive(false);
  _gameOver->SetActive(false);
  _eggSpawner->Stop();
  _minigame->EnableMiniGameInteraction(false);
  _minigame->PlayMiniGameWinAnimation({}, true);
}

void EggCatcherControl::Restart() {
  if (state == State::Won) return;
  _gameOver->SetActive(false);
  _livesCount = MAX_LIVES_COUNT;
  for (const auto& life : _lives) life->SetActive(true);
  // Clears the old round's eggs and timetable, which StartGame does not touch.
  _eggSpawner->Stop();
  _progressBar->ResetProgress();
  StartGame();
}

void EggCatcherControl::Skip() {
  if (state == State::Won) return;
  Win();
  // A bought win reads as one: ten eggs home and every heart whole, whatever the board showed before.
  _progressBar->Skip();
  _livesCount = MAX_LIVES_COUNT;
  for (const auto& life : _lives) life->SetActive(true);
}

}  // namespace story::hospital
