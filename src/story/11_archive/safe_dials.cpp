/*
 * Turns the dials of a safe by dragging and decides when they open it. A dial follows the pointer
 * while held and is checked against its code angles on release, on its first frame and at the end
 * of a skip. A match sets the dial's index and unlocked state and then raises `onUnlock`.
 * `ArchiveSafeControl` reads those two values from its dials to find a win, or turns them all to
 * their solutions on a skip.
 */
#include "story/11_archive/safe_dials.h"

#include <cmath>

namespace story::archive {

void SafeDial2D::Describe(Type<SafeDial2D>& type) {
  using Self = SafeDial2D;
  type.Needs<Collider>().Field("combination", &Self::combination).Field("tolerance", &Self::tolerance);
  type.Field("onUnlock", &Self::onUnlock).Field("_handleSound", &Self::_handleSound);
  type.Required("solutionCodeIndex", &Self::solutionCodeIndex)
      .Field("skipAnimationDuration", &Self::skipAnimationDuration);
  type.Handler("SkipToSolution", &Self::SkipToSolution).Handler("RestartDial", &Self::RestartDial);
  type.Bool("Unlocked", &Self::Unlocked);
  type.Check([](const Self& self) {
    Require(!self.combination.empty(), "a dial needs a code angle");
    Require(self.solutionCodeIndex >= 0 && self.solutionCodeIndex < std::ssize(self.combination),
            "the solution is one of the code angles");
  });
}
REGISTER_COMPONENT(SafeDial2D);

// The shortest signed turn from `a` to `b`. From 350 to 10 the remainder is -340, which becomes
// 20; from 10 to 350 it is 340, which becomes -20.
float SafeDial2D::AngleDiff(float a, float b) {
  float diff = std::fmod(b - a, 360.0f);
  if (diff < 0) diff += 360;
  if (diff > 180) diff -= 360;
  return diff;
}

float SafeDial2D::PointerAngle(Vec2 world) const {
  const Vec2 delta = world - Vec2(node->Position());
  // Passing x before y measures from straight up, and the minus makes anticlockwise positive. A
  // point directly to the left has `atan2(-1, 0)`, which is -90 degrees, and gives 90.
  float angle = -glm::degrees(std::atan2(delta.x, delta.y));
  if (angle < 0) angle += 360;
  return angle;
}

float SafeDial2D::DialAngle() const {
  float angle = std::fmod(node->LocalAngle(), 360.0f);
  return angle < 0 ? angle + 360 : angle;
}

void SafeDial2D::SetDialAngle(float degrees) { node->SetLocalAngle(degrees); }

void SafeDial2D::OnFirstFrame() {
  mainCamera = Camera::Main();
  CheckCombination();
}

void SafeDial2D::OnPointerDown() {
  if (IsTurning()) return;
  isDragging = true;
  // Keeps the dial from jumping when grabbed. With the pointer at 100 and the dial at 30 the
  // offset is -70, so the first held frame sets 30 again.
  rotationOffset = AngleDiff(PointerAngle(mainCamera->ScreenToWorld(Input::Pointer())), DialAngle());
}

void SafeDial2D::OnPointerHeld() {
  if (!isDragging) return;
  if (_handleSound && !_handleSound->IsPlaying()) _handleSound->PlayClip();
  SetDialAngle(PointerAngle(mainCamera->ScreenToWorld(Input::Pointer())) + rotationOffset);
}

void SafeDial2D::OnPointerUp() {
  if (_handleSound) _handleSound->StopClip();
  if (!std::exchange(isDragging, false)) return;
  CheckCombination();
}

// Takes the first code angle within `tolerance`, limits included. With the default angles 30, 270
// and 60, a dial at 268 gets index 1; at 100 it gets -1 and is locked.
void SafeDial2D::CheckCombination() {
  currentCodeIndex = -1;
  const float angle = DialAngle();
  for (int index = 0; index < std::ssize(combination); ++index) {
    if (std::abs(AngleDiff(angle, combination[index])) <= tolerance) {
      currentCodeIndex = index;
      isUnlocked = true;
      // Raised last, so that a listener reading this dial finds its index and state already set.
      onUnlock.Invoke();
      Log::Info("Correct! ({0}/{1})", index, combination.size());
      return;
    }
    isUnlocked = false;
    Log::Info("Wrong! At {0:.1f}, needed {1}. Resetting.", angle, combination[index]);
  }
}

void SafeDial2D::SkipToSolution() {
  if (solutionCodeIndex >= std::ssize(combination) || IsTurning()) return;
  isDragging = false;
  activeAnimation = StartRoutine(TurnTo(combination[solutionCodeIndex]));
}

// Turns the short way round: from 350 to 30 it goes 40 degrees through 360, not 320 back. With a
// duration of 0 the loop is skipped and the dial is set at once.
Routine SafeDial2D::TurnTo(float target) {
  const float start = DialAngle();
  const float way = AngleDiff(start, target);
  for (float elapsed = 0; elapsed < skipAnimationDuration; elapsed += Time::Delta()) {
    SetDialAngle(start + way * std::clamp(elapsed / skipAnimationDuration, 0.0f, 1.0f));
    co_await NextFrame();
  }
  // The last step of the loop falls short of the target, so the exact angle is set before the
  // check.
  SetDialAngle(target);
  activeAnimation = {};
  CheckCombination();
}

void SafeDial2D::RestartDial() {
  activeAnimation.Stop();
  activeAnimation = {};
  SetDialAngle(0);
  isUnlocked = false;
  isDragging = false;
  currentCodeIndex = 0;
  Log::Info("Safe dial reset.");
}

void ArchiveSafeControl::Describe(Type<ArchiveSafeControl>& type) {
  using Self = ArchiveSafeControl;
  type.Required("_minigame", &Self::_minigame).Required("_dials", &Self::_dials);
  type.Handler("CheckForWin", &Self::CheckForWin).Handler("Skip", &Self::Skip).Handler("Restart", &Self::Restart);
  type.Bool("IsWon", &Self::IsWon);
  type.Check([](const Self& self) { Require(self._dials.size() >= 3, "the safe has three dials"); });
}
REGISTER_COMPONENT(ArchiveSafeControl);

void ArchiveSafeControl::OnFirstFrame() {
  _minigame->UI()->OnSkipClicked.Add(this, &ArchiveSafeControl::Skip);
  _minigame->UI()->OnRestartClicked.Add(this, &ArchiveSafeControl::Restart);
}

// The dials must cover indexes 0, 1 and 2 between them, in any order: 1, 0, 2 wins, while 0, 0, 2
// does not. The index is read only from an unlocked dial, because `RestartDial` leaves it at 0 on
// a locked one.
void ArchiveSafeControl::CheckForWin() {
  if (win) return;
  std::set<int> indexes;
  for (const auto& dial : _dials) {
    if (!dial->Unlocked()) return;
    indexes.insert(dial->currentCodeIndex);
  }
  if (!indexes.contains(0) || !indexes.contains(1) || !indexes.contains(2)) return;
  win = true;
  _minigame->EnableMiniGameInteraction(false);
  _minigame->PlayMiniGameWinAnimation({}, true);
}

void ArchiveSafeControl::Skip() {
  // Won by the skip: the dials' unlocking as they arrive must not win a second time.
  win = true;
  for (const auto& dial : _dials) dial->SkipToSolution();
  _minigame->EnableMiniGameInteraction(false);
  _minigame->PlayMiniGameWinAnimation({}, true);
}

void ArchiveSafeControl::Restart() {
  for (const auto& dial : _dials) dial->RestartDial();
}

}  // namespace story::archive
