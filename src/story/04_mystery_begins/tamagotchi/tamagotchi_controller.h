#pragma once

#include "location/mini_game/mini_game.h"

namespace story::mystery_begins {

using namespace location;

/// Phil's pocket pet: switched on, washed and fed in either order, and put to sleep. The power button also confirms
/// the option that blinks.
class TamagotchiController : public Behaviour {
 public:
  enum class TamagotchiState {
    Off = 0,
    DirtyAndHungry = 1,
    CleanAndHungry = 2,
    DirtyAndFed = 3,
    Happy = 4,
    Sleeping = 5
  };

  static void Describe(Type<TamagotchiController>& type);

  void OnPowerButtonClick();
  void OnFoodButtonClick();
  void OnSoapButtonClick();
  void OnSkipClick();
  void OnResetClick();

  TamagotchiState State() const { return currentState; }
  bool IsFoodSelected() const { return _isFoodIdling; }
  bool IsSoapSelected() const { return _isSoapIdling; }

  /// On falling asleep, the solved state, by the power button or by a skip.
  Event<> OnSleeping;
  /// A press that does nothing, so that the scene can say what the toy wants: power while it is awake and needs
  /// something but nothing has been chosen, or soap or food while it is switched off.
  Event<> OnNothingChosen;
  Event<> OnPressedWhileOff;

 private:
  static constexpr float kBlinkSeconds = 0.5f;
  static constexpr float kSkipStepSeconds = 0.8f;

  void OnFirstFrame() override { SetUp(); }
  void SetUp();
  void SetState(TamagotchiState state);
  void PowerOn();
  void GoToSleep();
  void Select(bool isFood);
  void ClearSelection();
  void StopBlinking();
  Routine Blink(Ref<Node> icon);
  void Feed();
  void Wash();
  Routine Skip();

  Ref<MiniGame> _minigame;
  Ref<SpriteRenderer> tamagotchiSR;
  Ref<Node> displayScreen;
  Ref<Node> heartBrokenGO;
  Ref<Node> heartHappyGO;
  Ref<Node> zzGO;
  Ref<Node> foodGO;
  Ref<Node> soapGO;
  Sprite dirtyAndHungry;
  Sprite cleanAndHungry;
  Sprite dirtyAndFed;
  Sprite cleanAndFed;
  Sprite happy;
  Sprite sleepy;
  SoundInfo washSoundInfo;
  SoundInfo eatSoundInfo;
  SoundInfo sleepSoundInfo;

  bool _isOn = false;
  bool _isSkipping = false;
  bool _isFoodIdling = false;
  bool _isSoapIdling = false;
  RoutineHandle blinking;
  TamagotchiState currentState = TamagotchiState::Off;
};

}  // namespace story::mystery_begins
