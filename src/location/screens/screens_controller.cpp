/*
 * Keeps one current index into the list of screens and moves it either at once or inside a routine
 * that covers the view. A click brings the index of the screen it was made on: entering records
 * that index on the target as its way back, and exiting reads it again. Both routines cover, play
 * one half, switch, play the other half and uncover. Initialize has to run before any of them,
 * since it creates the transition handler.
 */
#include "location/screens/screens_controller.h"

#include "location/screens/ways_out.h"

namespace location {

void ScreensController::Describe(Type<ScreensController>& type) {
  using Self = ScreensController;
  type.Inject(&Self::Construct).AfterLoad(&Self::FindScreens);
  type.Field("startScreenIndex", &Self::startScreenIndex).Field("screens", &Self::screens);
  type.Required("overlay", &Self::overlay).Required("interactionBlocker", &Self::interactionBlocker);
  type.Handler("SwitchToScreen", &Self::SwitchToScreen).Handler("EnableGameInteraction", &Self::EnableGameInteraction);
  type.Handler("EnableTransitionInteraction", &Self::EnableTransitionInteraction);
  type.Bool("IsTransitionRunning", &Self::IsTransitionRunning);
}
REGISTER_COMPONENT(ScreensController);

void ScreensController::FindScreens() {
  // A list from the scene or from an earlier run is kept, which makes a second call harmless to
  // its order.
  if (screens.empty()) screens = node->GetAllInChildren<LocationScreen>();
  // An empty list fails here too, since even index 0 is not below a size of 0.
  Require(startScreenIndex >= 0 && startScreenIndex < std::ssize(screens),
          fmt::format("\"{}\" has no screen {} to start on", node->name, startScreenIndex));
}

int ScreensController::IndexOf(Ref<LocationScreen> screen) const {
  const auto place = std::ranges::find(screens, screen);
  Require(place != screens.end(), fmt::format("\"{}\" is no screen of \"{}\"", screen->node->name, node->name));
  return static_cast<int>(place - screens.begin());
}

void ScreensController::Initialize() {
  overlay->node->SetActive(false);
  _transitionHandler.emplace(overlay, *_cameraProvider);
  for (int index = 0; const auto& screen : screens) {
    screen->Initialize(index++);
    screen->ActivateScreen(false);
    screen->node->SetLocalPosition(Vec3(0));
  }
  // With the index set beforehand, the first switch reports the same screen twice: a start index
  // of 2 invokes OnScreenSwitched with 2 and 2.
  _currentScreenIndex = startScreenIndex;
  SwitchToScreen(startScreenIndex);
}

void ScreensController::OnEnabled() {
  for (const auto& screen : screens) {
    screen->OnEnterClicked.Add(this, &ScreensController::OnEnterClicked);
    screen->OnExitClicked.Add(this, &ScreensController::OnExitClicked);
  }
}

void ScreensController::OnDisabled() {
  for (const auto& screen : screens) {
    screen->OnEnterClicked.Remove(this);
    screen->OnExitClicked.Remove(this);
  }
  // This also covers being disabled before Initialize, when there is no handler to abort.
  if (!IsTransitionRunning()) return;
  // A stopped routine never reaches its own last line, so the camera, the running flag, the
  // overlay and the blocker are all put back here.
  StopAllRoutines();
  _transitionHandler->Abort();
  CoverForTransition(false);
}

void ScreensController::SwitchToScreen(int screenIndex) {
  // An index outside the list throws here, before the current index or any screen has changed.
  const Ref<LocationScreen> shown = screens.at(screenIndex);
  const int previous = std::exchange(_currentScreenIndex, screenIndex);
  // Hiding comes before showing, so a switch to the screen that is already current ends with it
  // visible.
  if (Holds(screens.at(previous))) screens.at(previous)->ActivateScreen(false);
  if (Holds(shown)) shown->ActivateScreen(true);
  OnScreenSwitched.Invoke(previous, screenIndex);
}

void ScreensController::DisableAllScreens() {
  for (const auto& screen : screens) screen->ActivateScreen(false);
}

// A shared screen carries the number and the look of one side only, so this has to run again
// whenever a side is shown. A screen listed third here and first on the other side is numbered 2
// or 0 accordingly.
void ScreensController::ReinitScreenIndices() {
  for (int index = 0; const auto& screen : screens) {
    screen->SetScreenIndex(index++);
    if (!Holds(screen)) screen->node->SetParent(node, false);
    screen->ShowSide(side);
  }
}

void ScreensController::EnableTransitionInteraction(bool enable) {
  for (const auto& screen : screens) screen->EnableTransitionInteraction(enable);
}

void ScreensController::OnEnterClicked(int curScreenIndex, const EnterInfo& info) {
  // With four screens, index 3 passes and index 4 is dropped. A dropped click must not touch the
  // target's exit index, so the check comes first.
  if (info.enterScreenIndex >= std::ssize(screens) || AreWaysOutHeld(*node)) return;
  screens.at(info.enterScreenIndex)->SetExitIndex(curScreenIndex);
  StartRoutine(Enter(info));
}

void ScreensController::OnExitClicked(int curScreenIndex) {
  if (AreWaysOutHeld(*node)) return;
  // A negative exit index means that the screen has no way back, and the click does nothing.
  if (screens.at(curScreenIndex)->ExitScreenIndex() >= 0) StartRoutine(Exit(curScreenIndex));
}

// The info is taken by value because the routine lives on after the click handler, whose reference
// may be gone by the first wait.
Routine ScreensController::Enter(EnterInfo info) {
  // Read once, before the switch, so both halves use the settings of the screen being left.
  const TransitionSettings settings = screens.at(_currentScreenIndex)->GetTransitionSettings(&info);
  CoverForTransition(true);
  co_await _transitionHandler->ZoomIn(settings);
  // The screens change between the halves, once the first has brought the overlay up.
  SwitchToScreen(info.enterScreenIndex);
  co_await _transitionHandler->ZoomOut(settings);
  CoverForTransition(false);
}

Routine ScreensController::Exit(int fromIndex) {
  const TransitionSettings settings = screens.at(_currentScreenIndex)->GetTransitionSettings(nullptr);
  CoverForTransition(true);
  co_await _transitionHandler->Fade(settings, true);
  const int toIndex = screens.at(fromIndex)->ExitScreenIndex();
  Log::Info("screens[{}].ExitScreenIndex = {}", fromIndex, toIndex);
  SwitchToScreen(toIndex);
  co_await _transitionHandler->Fade(settings, false);
  CoverForTransition(false);
}

void ScreensController::CoverForTransition(bool cover) {
  // The overlay and the touch blocker go on and off together: covering turns game interaction off,
  // uncovering turns it on.
  overlay->node->SetActive(cover);
  EnableGameInteraction(!cover);
}

}  // namespace location
