#pragma once

#include "location/screens/screen_transition_handler.h"

namespace location {

class ClickCatcher;

/// A way on to another screen of the same side.
struct EnterInfo {
  static void Describe(Type<EnterInfo>& type);

  Ref<ClickCatcher> clickCatcher;
  int enterScreenIndex = 0;
  /// Where to zoom, in place of the screen's own point.
  Ref<Node> customFocusPos;
};

/// One view of a side, with its ways on and its way back.
class LocationScreen : public Behaviour {
 public:
  static void Describe(Type<LocationScreen>& type);

  void Initialize(int index);
  void EnterClicked(const EnterInfo& info) { OnEnterClicked.Invoke(_index, info); }
  void ExitClicked() { OnExitClicked.Invoke(_index); }
  void ActivateScreen(bool activate) { node->SetActive(activate); }
  /// Switches the exit button and every way on.
  void EnableTransitionInteraction(bool enable);
  /// Aimed at that way on, or with none at the screen's own point.
  const TransitionSettings& GetTransitionSettings(const EnterInfo* info);

  int Index() const { return _index; }
  void SetScreenIndex(int index) { _index = index; }
  /// The screen that the exit button leads to; negative for none.
  int ExitScreenIndex() const { return _curExitIndex; }
  void SetExitIndex(int index);

  std::vector<EnterInfo> enterInfo;
  /// It is shown only while it leads to another screen.
  Ref<ClickCatcher> exitBtn;
  TransitionSettings transitionSettings;

  Event<int, const EnterInfo&> OnEnterClicked;
  Event<int> OnExitClicked;
  /// For scenes: each time that the screen comes into view, and goes.
  Event<> OnShown;
  Event<> OnHidden;

 private:
  void OnEnabled() override { OnShown.Invoke(); }
  void OnDisabled() override { OnHidden.Invoke(); }
  bool HasWayBack() const { return _curExitIndex >= 0 && _curExitIndex != _index; }

  int _index = 0;
  int _curExitIndex = 0;
  Ref<Node> originEnterFocusPos;
};

}  // namespace location
