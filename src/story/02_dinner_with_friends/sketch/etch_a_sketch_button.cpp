/*
 * Turns a press into moves of the drawing game. `OnPointerDown` makes the first move itself and
 * starts `Repeat` for the later ones. Release, disabling and switched-off interaction all meet in
 * `EndHold`, which clears the flag and stops the routine.
 */
#include "story/02_dinner_with_friends/sketch/etch_a_sketch_button.h"

#include "story/02_dinner_with_friends/sketch/etch_a_sketch_game.h"

namespace story::dinner_with_friends {

void EtchASketchButton::Describe(Type<EtchASketchButton>& type) {
  using Self = EtchASketchButton;
  type.Needs<Collider>().Required("gameController", &Self::gameController);
  type.Required("moveDirection", &Self::SetMoveDirection).Field("holdStartDelay", &Self::holdStartDelay);
  type.Field("continuousMoveInterval", &Self::continuousMoveInterval);
}
REGISTER_COMPONENT(EtchASketchButton);

void EtchASketchButton::OnPointerDown() {
  if (!isInteractionEnabled) return;
  _isPressed = true;
  // Before the move, which may win the game and so end the hold.
  repeating = StartRoutine(Repeat());
  gameController->Move(moveDirection);
}

// With the default times, a hold moves at 0.4, 0.5, 0.6 seconds and so on after the press. The
// flag is tested before each move, as the previous one may have ended the hold.
Routine EtchASketchButton::Repeat() {
  co_await Seconds(holdStartDelay);
  while (_isPressed) {
    gameController->Move(moveDirection);
    co_await Seconds(continuousMoveInterval);
  }
}

// Switching it on again doesn't resume a hold; that takes a new press.
void EtchASketchButton::SetEnableInteraction(bool enable) {
  isInteractionEnabled = enable;
  if (!enable) EndHold();
}

void EtchASketchButton::EndHold() {
  _isPressed = false;
  repeating.Stop();
}

}  // namespace story::dinner_with_friends
