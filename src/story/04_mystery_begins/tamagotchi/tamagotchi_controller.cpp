/*
 * Runs the pocket pet as a small state machine: power on, wash and feed in either order, then
 * sleep. The food and soap buttons merely select an option and make its icon blink, and the power
 * button carries it out through Feed or Wash. SetState matches the sprite and the heart or sleep
 * sign to the state, while StopBlinking matches the two icons to it. A skip walks the same steps
 * by a timed routine with the buttons shut off, and a reset stops that routine and returns to Off.
 */
#include "story/04_mystery_begins/tamagotchi/tamagotchi_controller.h"

namespace story::mystery_begins {

void TamagotchiController::Describe(Type<TamagotchiController>& type) {
  using Self = TamagotchiController;
  type.Required("_minigame", &Self::_minigame).Required("tamagotchiSR", &Self::tamagotchiSR);
  type.Required("displayScreen", &Self::displayScreen).Required("heartBrokenGO", &Self::heartBrokenGO);
  type.Required("heartHappyGO", &Self::heartHappyGO).Required("zzGO", &Self::zzGO);
  type.Required("foodGO", &Self::foodGO).Required("soapGO", &Self::soapGO);
  type.Required("dirtyAndHungry", &Self::dirtyAndHungry).Required("cleanAndHungry", &Self::cleanAndHungry);
  type.Required("dirtyAndFed", &Self::dirtyAndFed).Field("cleanAndFed", &Self::cleanAndFed);
  type.Required("happy", &Self::happy).Required("sleepy", &Self::sleepy);
  type.Field("washSoundInfo", &Self::washSoundInfo).Field("eatSoundInfo", &Self::eatSoundInfo);
  type.Field("sleepSoundInfo", &Self::sleepSoundInfo).Field("OnSleeping", &Self::OnSleeping);
  type.Field("OnNothingChosen", &Self::OnNothingChosen).Field("OnPressedWhileOff", &Self::OnPressedWhileOff);
  type.Handler("OnPowerButtonClick", &Self::OnPowerButtonClick).Handler("OnFoodButtonClick", &Self::OnFoodButtonClick);
  type.Handler("OnSoapButtonClick", &Self::OnSoapButtonClick).Handler("OnSkipClick", &Self::OnSkipClick);
  type.Handler("OnResetClick", &Self::OnResetClick);
  type.Bool("IsSleeping", [](const Self& self) { return self.currentState == TamagotchiState::Sleeping; });
}
REGISTER_COMPONENT(TamagotchiController);

// Sets the switched-off look without touching currentState, so OnResetClick has to set Off itself.
void TamagotchiController::SetUp() {
  zzGO->SetActive(false);
  displayScreen->SetActive(false);
  heartHappyGO->SetActive(false);
  heartBrokenGO->SetActive(true);
}

void TamagotchiController::SetState(TamagotchiState state) {
  currentState = state;
  // All three signs are cleared first, so that exactly one is lit at the end, whichever state came
  // before.
  heartBrokenGO->SetActive(false);
  heartHappyGO->SetActive(false);
  zzGO->SetActive(false);
  // The sprite needs no change here, since the screen that shows it goes dark. Turning the screen
  // back on is left to PowerOn.
  if (state == TamagotchiState::Off) {
    displayScreen->SetActive(false);
    _isOn = false;
    heartBrokenGO->SetActive(true);
    return;
  }
  struct Look {
    const Sprite* sprite;
    Ref<Node> indicator;
  };
  const Look look = [&]() -> Look {
    switch (state) {
      case TamagotchiState::DirtyAndHungry:
        return {&dirtyAndHungry, heartBrokenGO};
      case TamagotchiState::CleanAndHungry:
        return {&cleanAndHungry, heartBrokenGO};
      case TamagotchiState::DirtyAndFed:
        return {&dirtyAndFed, heartBrokenGO};
      case TamagotchiState::Happy:
        return {&happy, heartHappyGO};
      // Sleeping is the one state left for this branch, as Off has already returned.
      default:
        return {&sleepy, zzGO};
    }
  }();
  tamagotchiSR->sprite = *look.sprite;
  look.indicator->SetActive(true);
}

void TamagotchiController::OnPowerButtonClick() {
  if (_isSkipping) return;
  if (currentState == TamagotchiState::Happy) return GoToSleep();
  if (currentState == TamagotchiState::Off) return PowerOn();
  if (_isFoodIdling) {
    // Stopped before Feed hides the icon: a Blink still waiting in its dark half would show the
    // icon once more afterwards.
    StopBlinking();
    _isFoodIdling = false;
    Feed();
  } else if (_isSoapIdling) {
    StopBlinking();
    _isSoapIdling = false;
    Wash();
  } else if (currentState != TamagotchiState::Sleeping) {
    OnNothingChosen.Invoke();
  }
}

void TamagotchiController::PowerOn() {
  _isOn = true;
  // A choice made before the pet was switched off does not carry over.
  ClearSelection();
  displayScreen->SetActive(true);
  SetState(TamagotchiState::DirtyAndHungry);
}

void TamagotchiController::GoToSleep() {
  // Read before SetState overwrites it. A skip on a sleeping pet comes here again, and OnSleeping
  // must not fire a second time.
  const bool wasAsleep = currentState == TamagotchiState::Sleeping;
  SoundManager::PlaySound(sleepSoundInfo);
  SetState(TamagotchiState::Sleeping);
  // Gives back the interaction that OnSkipClick took away.
  _minigame->EnableMiniGameInteraction(true);
  if (!wasAsleep) OnSleeping.Invoke();
}

void TamagotchiController::OnFoodButtonClick() {
  if (!_isSkipping && !_isOn) return OnPressedWhileOff.Invoke();
  // A hidden icon means the food was already given, or that it is in the dark half of its blink,
  // when another press would change nothing.
  if (_isSkipping || !_isOn || !foodGO->IsActive()) return;
  Select(true);
}

void TamagotchiController::OnSoapButtonClick() {
  if (!_isSkipping && !_isOn) return OnPressedWhileOff.Invoke();
  if (_isSkipping || !_isOn || !soapGO->IsActive()) return;
  Select(false);
}

void TamagotchiController::Select(bool isFood) {
  bool& mine = isFood ? _isFoodIdling : _isSoapIdling;
  bool& other = isFood ? _isSoapIdling : _isFoodIdling;
  // With food blinking and soap pressed, this clears both flags and stops the food's blink, then
  // the soap's starts below.
  if (other) ClearSelection();
  // A second press on the same option keeps the running Blink instead of starting another beside
  // it.
  if (mine) return;
  mine = true;
  blinking = StartRoutine(Blink(isFood ? foodGO : soapGO));
}

void TamagotchiController::ClearSelection() {
  _isFoodIdling = false;
  _isSoapIdling = false;
  StopBlinking();
}

void TamagotchiController::StopBlinking() {
  // The stop may fall in the dark half of a blink, so the icons are set anew from the state below.
  blinking.Stop();
  // Whatever is still to be given shows again; what was given stays away.
  if (currentState == TamagotchiState::Off || currentState == TamagotchiState::DirtyAndHungry) {
    foodGO->SetActive(true);
    soapGO->SetActive(true);
  } else {
    // CleanAndHungry shows the food alone and DirtyAndFed the soap alone, while Happy and Sleeping
    // show neither.
    foodGO->SetActive(currentState == TamagotchiState::CleanAndHungry);
    soapGO->SetActive(currentState == TamagotchiState::DirtyAndFed);
  }
}

Routine TamagotchiController::Blink(Ref<Node> icon) {
  // The flags are looked at once per cycle of 0.5 + 0.5 = 1 second, so a prompt end needs
  // StopBlinking.
  while (_isFoodIdling || _isSoapIdling) {
    icon->SetActive(false);
    co_await Seconds(kBlinkSeconds);
    icon->SetActive(true);
    co_await Seconds(kBlinkSeconds);
  }
}

void TamagotchiController::Feed() {
  foodGO->SetActive(false);
  SoundManager::PlaySound(eatSoundInfo);
  // One call moves one step: a dirty, hungry pet becomes DirtyAndFed, which the next test does not
  // match.
  if (currentState == TamagotchiState::DirtyAndHungry) SetState(TamagotchiState::DirtyAndFed);
  if (currentState == TamagotchiState::CleanAndHungry) SetState(TamagotchiState::Happy);
}

void TamagotchiController::Wash() {
  soapGO->SetActive(false);
  SoundManager::PlaySound(washSoundInfo);
  if (currentState == TamagotchiState::DirtyAndHungry) SetState(TamagotchiState::CleanAndHungry);
  if (currentState == TamagotchiState::DirtyAndFed) SetState(TamagotchiState::Happy);
}

void TamagotchiController::OnSkipClick() {
  _minigame->EnableMiniGameInteraction(false);
  _isSkipping = true;
  ClearSelection();
  StartRoutine(Skip());
}

// Each test reads the state left by the step before, so a skip can begin anywhere. From Off it
// powers on, washes, feeds and sleeps after three pauses of 0.8, or 2.4 seconds. From Happy it
// goes straight to sleep.
Routine TamagotchiController::Skip() {
  if (currentState == TamagotchiState::Off) {
    PowerOn();
    co_await Seconds(kSkipStepSeconds);
  }
  if (currentState == TamagotchiState::DirtyAndHungry) {
    Wash();
    co_await Seconds(kSkipStepSeconds);
  }
  if (currentState == TamagotchiState::CleanAndHungry) {
    Feed();
    co_await Seconds(kSkipStepSeconds);
  } else if (currentState == TamagotchiState::DirtyAndFed) {
    // Fed already: what it lacks is the wash.
    Wash();
    co_await Seconds(kSkipStepSeconds);
  }
  GoToSleep();
}

void TamagotchiController::OnResetClick() {
  // Ends a skip caught in one of its pauses, which would otherwise go on washing and feeding after
  // the reset.
  StopAllRoutines();
  _isSkipping = false;
  // Set before the selection is cleared, because StopBlinking reads the state and brings back both
  // icons for Off.
  SetState(TamagotchiState::Off);
  // A choice pending at the restart must not be confirmed by the next press.
  ClearSelection();
  SetUp();
}

}  // namespace story::mystery_begins
