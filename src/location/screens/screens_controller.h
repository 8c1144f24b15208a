#pragma once

#include "location/screens/location_screen.h"

namespace location {

/// Shows one screen of a side at a time, and runs the transitions between them.
class ScreensController : public Behaviour {
 public:
  static void Describe(Type<ScreensController>& type);
  void Construct(CameraProvider& cameraProvider) { _cameraProvider = &cameraProvider; }

  void Initialize();
  /// At once, without a transition. A screen that this side shares with the other is shown and hidden only while this
  /// side holds it.
  void SwitchToScreen(int screenIndex);
  void DisableAllScreens();
  /// Numbers the screens as they are listed, and takes those that it shares with the other side, with this side's ways.
  void ReinitScreenIndices();

  int CurrentScreenIndex() const { return _currentScreenIndex; }
  bool IsScreenActive(int screenIndex) const { return screenIndex == _currentScreenIndex; }
  bool IsTransitionRunning() const { return _transitionHandler && _transitionHandler->IsTransitionRunning(); }
  /// Throws for a screen of another side.
  int IndexOf(Ref<LocationScreen> screen) const;

  /// While off, nothing takes a touch but speech.
  void EnableGameInteraction(bool enable) { interactionBlocker->node->SetActive(!enable); }
  /// Switches the exit buttons and ways on of all screens.
  void EnableTransitionInteraction(bool enable);

  void OnEnterClicked(int curScreenIndex, const EnterInfo& info);
  void OnExitClicked(int curScreenIndex);

  /// Lists the screens below it, unless the scene does. It may run more than once.
  void FindScreens();

  int startScreenIndex = 0;
  /// Those below it, unless the scene lists them. A screen of the other side listed here is seen from both.
  std::vector<Ref<LocationScreen>> screens;
  /// Whose screens these are; its `SubLoc` says.
  SublocType side = SublocType::Dalvo;

  /// From and to, which are the same when a side is shown.
  Event<int, int> OnScreenSwitched;

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  Routine Enter(EnterInfo info);
  Routine Exit(int fromIndex);
  void CoverForTransition(bool cover);
  bool Holds(const Ref<LocationScreen>& screen) const { return screen->node->IsInside(*node); }

  Ref<SpriteRenderer> overlay;
  Ref<Collider> interactionBlocker;
  std::optional<ScreenTransitionHandler> _transitionHandler;
  int _currentScreenIndex = 0;
  CameraProvider* _cameraProvider = nullptr;
};

}  // namespace location
