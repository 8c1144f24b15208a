#pragma once

#include "location/location_base.h"
#include "story/02_dinner_with_friends/sketch/sketch.h"

namespace story::dinner_with_friends {

using namespace location;

class EtchASketchGame;

/// An arrow of the drawing toy: one step for a press, and a run of them while it is held.
class EtchASketchButton : public Behaviour {
 public:
  static void Describe(Type<EtchASketchButton>& type);

  void OnPointerDown() override;
  void OnPointerUp() override { EndHold(); }

  /// Switching it off ends a hold.
  void SetEnableInteraction(bool enable);

 private:
  void OnDisabled() override { EndHold(); }
  void SetMoveDirection(Vec2 step) { moveDirection = step; }
  Routine Repeat();
  void EndHold();

  Ref<EtchASketchGame> gameController;
  Cell moveDirection{0};
  /// Seconds.
  float holdStartDelay = 0.4f;
  float continuousMoveInterval = 0.1f;

  bool isInteractionEnabled = true;
  bool _isPressed = false;
  RoutineHandle repeating;
};

}  // namespace story::dinner_with_friends
