/*
 * Directs an archery game by linking the aim control, the bow and the targets through their
 * events. A touch draws the bow, its release shoots, and the arrow's hit either wins or starts a
 * reload. Touches are off from the release until the reload or the win turns them on again. The
 * skip plays two shots through the same draw and release, but listens to hits with a handler that
 * neither reloads nor wins.
 */
#include "story/14_gates/archery/archery_control.h"

#include "story/14_gates/loc_gates.h"

namespace story::gates {
namespace {

// Together these make each shot of the skip last at least 0.7 s.
constexpr double kSkipDrawSeconds = 0.5, kSkipAfterRelease = 0.2;

}  // namespace

void ArcheryControl::Describe(Type<ArcheryControl>& type) {
  using Self = ArcheryControl;
  type.Field("_loc", &Self::_loc).Required("miniGame", &Self::miniGame).Required("appleTarget", &Self::appleTarget);
  type.Required("bowAndArrowControl", &Self::bowAndArrowControl).Required("bowAimControl", &Self::bowAimControl);
  type.Required("archerTargetsController", &Self::archerTargetsController).Field("winSound", &Self::winSound);
  type.Field("frameButtons", &Self::frameButtons).Field("OnMinigameComplete", &Self::OnMinigameComplete);
  type.Bool("IsWon", &Self::IsWon).Bool("IsDrawn", &Self::IsDrawn).Bool("IsReloading", &Self::IsReloading);
}
REGISTER_COMPONENT(ArcheryControl);

void ArcheryControl::OnFirstFrame() { StartRoutine(Start()); }

Routine ArcheryControl::Start() {
  co_await NextFrame();
  // The three parts are initialised before any handler is added, and the started flag is set last,
  // once all are linked.
  bowAimControl->Init();
  bowAndArrowControl->Init();
  archerTargetsController->Init();
  bowAimControl->OnTouchedDown.Add(this, &ArcheryControl::Draw);
  bowAimControl->OnTouchedUp.Add(this, &ArcheryControl::Release);
  bowAndArrowControl->OnArrowHit.Add(this, &ArcheryControl::Hit);
  miniGame->UI()->OnSkipClicked.Add(this, [this] { StartRoutine(Skip()); });
  miniGame->UI()->OnRestartClicked.Add(this, &ArcheryControl::Restart);
  isStarted = true;
}

void ArcheryControl::OnDisabled() {
  // Left with the bow drawn and no shot: the camera would stay zoomed in over the hill.
  if (!isDrawn || isSkipping) return;
  isDrawn = false;
  bowAndArrowControl->Unstretch();
  ShowFrameButtons(true);
}

void ArcheryControl::EnableInteraction(bool enable) {
  miniGame->EnableMiniGameInteraction(enable);
  miniGame->UI()->EnableInteraction(enable);
}

void ArcheryControl::ShowFrameButtons(bool show) {
  if (!show) {
    hiddenButtons.clear();
    for (const auto& button : frameButtons) {
      // Only buttons now visible are remembered, so one hidden for another reason stays hidden
      // after the shot. A hide must be followed by a show: a second hide would clear the list and
      // find the buttons already inactive.
      if (!button->IsActive()) continue;
      hiddenButtons.push_back(button);
      button->SetActive(false);
    }
    return;
  }
  // The list is emptied as it is read, so a second show in a row changes nothing.
  for (const auto& button : std::exchange(hiddenButtons, {})) {
    if (button) button->SetActive(true);
  }
}

void ArcheryControl::Draw() {
  isDrawn = true;
  ShowFrameButtons(false);
  bowAndArrowControl->StretchArrow();
}

void ArcheryControl::Release(Vec2 point) {
  isDrawn = false;
  // This keeps a second arrow from being drawn while the first flies or the next is being loaded.
  EnableInteraction(false);
  ShowFrameButtons(true);
  bowAndArrowControl->ReleaseArrow(point);
  bowAimControl->ResetToOrigin();
}

void ArcheryControl::Strike(Vec2 point) {
  Ref<IArcheryTarget> target;
  if (archerTargetsController->CheckForTargetAtPosition(point, target)) target->OnArrowHit(point);
  bowAndArrowControl->EnableReleaseArrow(false);
}

void ArcheryControl::Hit(Vec2 point) {
  Strike(point);
  // Completion is read after the strike, because the strike is what can complete the target.
  if (appleTarget->IsTargetCompleted()) {
    Win();
  } else {
    Reload();
  }
}

void ArcheryControl::Reload() {
  isReloading = true;
  // The callback is what gives the touches back after a shot or a restart.
  bowAndArrowControl->ReloadArrow({this, [this] {
                                     isReloading = false;
                                     EnableInteraction(true);
                                   }});
}

void ArcheryControl::Win() {
  // The exchange lets the event and the animation run once, however often a win is reported.
  if (std::exchange(isWon, true)) return;
  // Release turned the touches off and no reload follows a win, so they are restored here.
  EnableInteraction(true);
  bowAimControl->node->SetActive(false);
  OnMinigameComplete.Invoke();
  miniGame->PlayMiniGameWinAnimation({}, true);
}

void ArcheryControl::Restart() {
  if (isWon || isSkipping) return;
  archerTargetsController->ResetAllTargets();
  EnableInteraction(false);
  Reload();
}

Routine ArcheryControl::Skip() {
  if (isWon || isSkipping) co_return;
  // Raised before the first wait, so another click on skip or restart during the shots returns at
  // once.
  isSkipping = true;
  archerTargetsController->ResetAllTargets();
  EnableInteraction(false);
  bowAimControl->EnableInteraction(false);
  // From here a hit only strikes: the skip reloads and wins by itself.
  bowAndArrowControl->OnArrowHit.Remove(this);
  bowAndArrowControl->OnArrowHit.Add(this, &ArcheryControl::Strike);
  const Vec2 aim(appleTarget->node->Position());
  co_await SkipShot(aim);
  // Raised before the call, so that a reload ending at once can still clear it; raised afterwards,
  // the flag would stay set and the wait below would never end.
  isReloading = true;
  bowAndArrowControl->ReloadArrow({this, [this] { isReloading = false; }});
  co_await Until([this] { return !isReloading; });
  co_await SkipShot(aim);
  // The win comes after the second shot whatever state the target reports.
  Win();
}

Routine ArcheryControl::SkipShot(Vec2 aim) {
  bowAimControl->MoveToPosition(Vec3(aim, 0));
  // Draw and Release are called as a touch would call them, so the frame's buttons hide and return
  // for each shot here too.
  Draw();
  co_await Seconds(kSkipDrawSeconds);
  Release(aim);
  co_await Seconds(kSkipAfterRelease);
  // An arrow slower than the wait lands before the next step.
  co_await Until([this] { return !bowAndArrowControl->IsFlying(); });
}

}  // namespace story::gates
