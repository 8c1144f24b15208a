#pragma once

#include "location/items/item_def_click.h"
#include "location/mini_game/mini_game.h"
#include "location/utilities/sound_actions.h"

namespace story::gates {

using namespace location;

/// The stone dial of the gate post. The player turns it round with a finger and presses the check button at each of
/// its angles in turn; a wrong one lights its red lamp for a second, and the dial starts again from the first.
/// Angles are degrees anticlockwise from straight up.
class StoneSpin2D : public Behaviour {
 public:
  static void Describe(Type<StoneSpin2D>& type);

  void CheckCombination();
  /// Puts the dial back at 0 with every light out. Stops an automatic turn.
  void RestartDial();
  /// Turns to the next angle by itself, and on through the rest once the skip has begun.
  void SkipToSolution();

  bool Unlocked() const { return isUnlocked; }
  int CurrentCodeIndex() const { return currentCodeIndex; }
  bool IsRejecting() const { return rejection.IsRunning(); }
  bool IsTurning() const { return activeAnimation.IsRunning(); }
  float DialAngle() const { return node->Angle(); }

  /// Into (-180, 180].
  static float Wrap(float degrees);
  /// Of a world point around the dial's centre, in [0, 360).
  float PointerAngle(Vec2 world) const;

  std::vector<float> combination{30, 270, 60};
  float tolerance = 10;
  Event<> onUnlock;

 private:
  static constexpr double kRejectSeconds = 1, kTurnPause = 1;

  void OnCreated() override;
  void OnFirstFrame() override;
  void OnDisabled() override;
  void OnPointerDown() override;
  void OnPointerHeld() override;
  void OnPointerUp() override;
  void Skip();
  Routine Rejection();
  void EndRejection();
  Routine AutomaticTurn(float target);

  Ref<MiniGame> _minigame;
  Ref<SoundPlayActionUtility> _onRotateSound, _wrongSound;
  std::vector<Ref<Node>> _lights;
  std::vector<Ref<Node>> _lightsWrong;
  Ref<ItemDefClick> _checkButton;
  Ref<Node> _redCircle, _blueCircleCircle;

  int currentCodeIndex = 0;
  bool isUnlocked = false;
  bool isDragging = false;
  bool isSkipping = false;
  float rotationOffset = 0;
  Ref<Camera> mainCamera;
  float skipAnimationDuration = 0.4f;
  RoutineHandle activeAnimation;
  RoutineHandle rejection;
  bool isRejecting = false;
};

}  // namespace story::gates
