/*
 * Runs a dial that must be set to a list of angles in order, each confirmed with the check button.
 * Dragging only turns the node; CheckCombination compares its angle with the current entry, then
 * either lights a lamp and moves on or starts a rejection that resets everything. Skipping goes
 * through the same check: SkipToSolution starts a turn, the turn ends in CheckCombination, and
 * that asks for the next turn until the last angle wins. The current index ties these together, as
 * progress and as the position in the angles and both lists of lights.
 */
#include "story/14_gates/stone_spin_2d.h"

#include "location/screens/ways_out.h"

namespace story::gates {

void StoneSpin2D::Describe(Type<StoneSpin2D>& type) {
  using Self = StoneSpin2D;
  type.Required("_minigame", &Self::_minigame).Field("_onRotateSound", &Self::_onRotateSound);
  type.Field("_wrongSound", &Self::_wrongSound).Field("combination", &Self::combination);
  type.Required("_lights", &Self::_lights).Required("_lightsWrong", &Self::_lightsWrong);
  type.Required("_checkButton", &Self::_checkButton).Field("tolerance", &Self::tolerance);
  type.Field("onUnlock", &Self::onUnlock).Required("_redCircle", &Self::_redCircle);
  type.Required("_blueCircleCircle", &Self::_blueCircleCircle);
  type.Field("skipAnimationDuration", &Self::skipAnimationDuration);
  type.Handler("CheckCombination", &Self::CheckCombination).Handler("RestartDial", &Self::RestartDial);
  type.Handler("SkipToSolution", &Self::SkipToSolution);
  type.Bool("Unlocked", &Self::Unlocked).Bool("IsRejecting", &Self::IsRejecting);
  type.Check([](const Self& self) {
    Require(!self.combination.empty(), "the dial needs an angle");
    Require(self._lights.size() == self.combination.size() && self._lightsWrong.size() == self.combination.size(),
            "the dial needs a light and a red light for each angle");
  });
}
REGISTER_COMPONENT(StoneSpin2D);

// Brings an angle above -180 and up to 180, which makes a difference of two angles the shortest
// signed turn: 270 becomes -90, and -190 becomes 170.
float StoneSpin2D::Wrap(float degrees) {
  float x = std::fmod(degrees, 360.0f);
  if (x < 0) x += 360;
  return x > 180 ? x - 360 : x;
}

// Zero lies along positive y and angles grow towards negative x: a pointer at (-1, 0) from the
// centre gives 90, and one at (1, 0) gives -90, returned as 270.
float StoneSpin2D::PointerAngle(Vec2 world) const {
  const Vec2 d = world - Vec2(node->Position());
  float degrees = glm::degrees(std::atan2(-d.x, d.y));
  if (degrees < 0) degrees += 360;
  // A tiny negative angle plus 360 can round to exactly 360, which is returned as 0.
  return degrees >= 360 ? 0 : degrees;
}

void StoneSpin2D::OnCreated() {
  if (const auto camera = Camera::Main()) mainCamera = camera;
}

void StoneSpin2D::OnFirstFrame() {
  // The button checks the angle as often as it is pressed.
  _checkButton->SetDisableInteractionAtFinish(false);
  _checkButton->OnActionFinishedCallback.Add(this, &StoneSpin2D::CheckCombination);
  _minigame->UI()->OnSkipClicked.Add(this, &StoneSpin2D::Skip);
  _minigame->UI()->OnRestartClicked.Add(this, &StoneSpin2D::RestartDial);
}

void StoneSpin2D::OnDisabled() {
  // Left in the middle of a rejection, whose routine has stopped with the view: it finishes now.
  if (isRejecting) EndRejection();
  if (isDragging && _onRotateSound) _onRotateSound->StopClip();
  isDragging = false;
}

void StoneSpin2D::OnPointerDown() {
  isDragging = true;
  if (_onRotateSound) _onRotateSound->PlayClip();
  // Keeps the dial from jumping to the finger: a dial at 30 pressed at pointer angle 100 stores
  // -70, and moving the pointer to 120 then sets it to 50.
  rotationOffset = Wrap(node->Angle() - PointerAngle(Input::PointerInWorld()));
}

void StoneSpin2D::OnPointerHeld() {
  if (isDragging) node->SetAngle(PointerAngle(Input::PointerInWorld()) + rotationOffset);
}

void StoneSpin2D::OnPointerUp() {
  if (!isDragging) return;
  if (_onRotateSound) _onRotateSound->StopClip();
  isDragging = false;
}

void StoneSpin2D::CheckCombination() {
  const int count = std::ssize(combination);
  // After the last angle the index equals the count, so this also keeps the lookup below in range.
  if (currentCodeIndex >= count || isRejecting) return;
  const float target = combination.at(currentCodeIndex);
  // The difference is wrapped so that the check works across zero: a target of 350 and a dial at
  // -5 are 355 apart, which wraps to -5. A difference of exactly the tolerance passes.
  if (std::abs(Wrap(target - node->Angle())) <= tolerance) {
    _lights.at(currentCodeIndex)->SetActive(true);
    ++currentCodeIndex;
    if (currentCodeIndex == count) {
      isUnlocked = true;
      _minigame->PlayMiniGameWinAnimation({}, true);
      onUnlock.Invoke();
    } else if (isSkipping) {
      SkipToSolution();
    }
    Log::Info("Correct! ({}/{})", currentCodeIndex, count);
  } else {
    isUnlocked = false;
    Log::Info("Wrong! At {:.1f}, needed {}. Resetting.", node->Angle(), target);
    // The handle is kept so that Skip can stop the rejection.
    rejection = StartRoutine(Rejection());
  }
}

Routine StoneSpin2D::Rejection() {
  // The red light waits its second with the player in the dial's view, since leaving would cut it short.
  const WaysOutHold hold(*node);
  isRejecting = true;
  _minigame->EnableMiniGameInteraction(false);
  co_await NextFrame();
  if (_wrongSound) _wrongSound->PlayClip();
  _blueCircleCircle->SetActive(false);
  _redCircle->SetActive(true);
  // The index still points at the missed angle here, and EndRejection clears it afterwards.
  _lightsWrong.at(currentCodeIndex)->SetActive(true);
  co_await Seconds(kRejectSeconds);
  EndRejection();
}

// Called by the routine at its end and by OnDisabled when the view goes first, so the interaction
// that the rejection switched off comes back either way.
void StoneSpin2D::EndRejection() {
  isRejecting = false;
  _minigame->EnableMiniGameInteraction(true);
  currentCodeIndex = 0;
  RestartDial();
}

void StoneSpin2D::RestartDial() {
  // A turn still running would go on setting the angle after the reset.
  activeAnimation.Stop();
  for (const auto& light : _lights) light->SetActive(false);
  for (const auto& light : _lightsWrong) light->SetActive(false);
  _blueCircleCircle->SetActive(true);
  _redCircle->SetActive(false);
  node->SetAngles(Vec3(0));
  isUnlocked = false;
  // A finger still down stops turning the dial until it presses again.
  isDragging = false;
  currentCodeIndex = 0;
  Log::Info("Safe dial reset.");
}

void StoneSpin2D::Skip() {
  _minigame->EnableMiniGameInteraction(false);
  // A rejection that ran on would end by putting the dial back, in the middle of the skip's turns.
  rejection.Stop();
  isRejecting = false;
  // Puts the index back to zero, so the skip plays the whole list whatever had been found before.
  RestartDial();
  isSkipping = true;
  SkipToSolution();
}

void StoneSpin2D::SkipToSolution() {
  if (currentCodeIndex >= std::ssize(combination) || activeAnimation.IsRunning()) {
    _minigame->EnableMiniGameInteraction(true);
    return;
  }
  activeAnimation = StartRoutine(AutomaticTurn(combination.at(currentCodeIndex)));
}

Routine StoneSpin2D::AutomaticTurn(float target) {
  _minigame->EnableMiniGameInteraction(false);
  const float start = node->Angle();
  co_await Seconds(kTurnPause);
  // The shorter way round: from 350 to 10 this is 20 forward, not 340 back.
  const float turn = Wrap(target - start);
  for (float elapsed = 0; elapsed < skipAnimationDuration;) {
    co_await NextFrame();
    elapsed += Time::Delta();
    // The last frame can run past the duration, so the fraction stops at 1.
    node->SetAngle(start + std::min(1.0f, elapsed / skipAnimationDuration) * turn);
  }
  // The steps may end a full circle away or slightly off, such as 370 for a target of 10. Setting
  // the exact angle lets the check below pass, and it alone places the dial when the duration is
  // zero.
  node->SetAngle(target);
  // This turn is over, so that the check may start the next one.
  activeAnimation = {};
  CheckCombination();
}

}  // namespace story::gates
