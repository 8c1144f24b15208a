#pragma once

#include "location/mini_game/mini_game.h"
#include "location/utilities/sound_actions.h"

namespace story::archive {

using namespace location;

/// One dial of the safe, turned by a finger circling it. It is unlocked while it stands on one of its code angles.
class SafeDial2D : public Behaviour {
 public:
  static void Describe(Type<SafeDial2D>& type);

  /// (b - a) in (-180, 180].
  static float AngleDiff(float a, float b);
  /// 0 straight above the dial's centre, growing anticlockwise, in [0, 360).
  float PointerAngle(Vec2 world) const;

  void SkipToSolution();
  void RestartDial();
  /// Finds the code angle that the dial stands on, if any.
  void CheckCombination();

  bool Unlocked() const { return isUnlocked; }
  bool IsTurning() const { return activeAnimation.IsRunning(); }
  float DialAngle() const;
  void SetDialAngle(float degrees);

  std::vector<float> combination{30, 270, 60};
  float tolerance = 5;
  Event<> onUnlock;
  Ref<SoundPlayActionUtility> _handleSound;
  int currentCodeIndex = -1;
  int solutionCodeIndex = 0;
  float skipAnimationDuration = 0.6f;

 private:
  void OnFirstFrame() override;
  void OnPointerDown() override;
  void OnPointerHeld() override;
  void OnPointerUp() override;
  Routine TurnTo(float target);

  bool isUnlocked = false;
  bool isDragging = false;
  float rotationOffset = 0;
  Ref<Camera> mainCamera;
  RoutineHandle activeAnimation;
};

/// The safe of three dials: it opens when they stand on the three code angles, in any order.
class ArchiveSafeControl : public Behaviour {
 public:
  static void Describe(Type<ArchiveSafeControl>& type);

  void CheckForWin();
  void Skip();
  void Restart();

  bool IsWon() const { return win; }

  Ref<MiniGame> _minigame;
  std::vector<Ref<SafeDial2D>> _dials;

 private:
  void OnFirstFrame() override;

  bool win = false;
};

}  // namespace story::archive
