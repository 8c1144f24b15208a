#pragma once

#include "location/screens/screen_transition_handler.h"
#include "location/sides/subloc_type.h"

namespace location {

class ClickCatcher;
class ScreensController;

/// A way on to another screen of the same side.
struct EnterInfo {
  static void Describe(Type<EnterInfo>& type);

  Ref<ClickCatcher> clickCatcher;
  int enterScreenIndex = 0;
  /// Where to zoom, in place of the screen's own point.
  Ref<Node> customFocusPos;
};

/// What one side has of a screen that both sides see: its ways on, written below it, and its way back. It is shown only
/// while that side looks at the screen.
class ScreenSide : public Behaviour {
 public:
  static void Describe(Type<ScreenSide>& type);

  /// The screens of that side, which its ways on lead to.
  Ref<ScreensController> Screens() const;

  SublocType who = SublocType::Dalvo;
  Ref<ClickCatcher> exitBtn;
  /// Where its way back leads, until the side enters the screen.
  int exitIndex = 0;
};

/// One view of a side, with its ways on and its way back. A screen that both sides list has a `ScreenSide` for each.
class LocationScreen : public Behaviour {
 public:
  static void Describe(Type<LocationScreen>& type);

  void Initialize(int index);
  void EnterClicked(const EnterInfo& info) { OnEnterClicked.Invoke(_index, info); }
  void ExitClicked() { OnExitClicked.Invoke(_index); }
  void ActivateScreen(bool activate) { node->SetActive(activate); }
  /// Switches the exit button and every way on.
  void EnableTransitionInteraction(bool enable);
  /// Shows the ways of that side, and takes up its way back. Nothing for a screen of one side.
  void ShowSide(SublocType who);
  /// Nothing when the screen has no part of that side's own.
  Ref<ScreenSide> PartOf(SublocType who) const;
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
  /// The part whose way back is `exitBtn`, on a screen that both sides see.
  Ref<ScreenSide> _shownSide;
  bool _isConnected = false;
};

}  // namespace location
