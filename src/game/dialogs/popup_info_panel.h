#pragma once

#include "engine/text/label.h"
#include "game/dialogs/popup_ui.h"

namespace game {

/// A line of instruction that slides in at the top or the bottom of the screen. Its template is "InfoPanel".
class PopupInfoPanel : public Behaviour, public IPopupUI {
 public:
  static void Describe(Type<PopupInfoPanel>& type);

  /// At the bottom. Only the close button calls `onClosed`.
  void ShowPanel(const std::string& infoText, bool enableCloseBtn, Action onClosed);
  void ShowPanel(bool isOnBottom, const std::string& infoText, bool enableCloseBtn, Action onClosed);
  /// Slides out, then hides.
  Routine HideWaiting();
  /// At once.
  void Hide() override;
  void CloseBtnClicked();

  /// There is nothing to show without a text.
  void Show(Action) override {}
  void Show(bool, Action) override {}

  Ref<Label> infoTopLabel, infoBottomLabel;
  Ref<Rect> panelTop, panelBottom;
  Ref<Rect> showPosBottom, hidePosBottom, showPosTop, hidePosTop;
  Ref<Button> overallCloseBtn;

 private:
  Action _onClosed;
  bool _isOnBottom = false;
  /// Empty while hidden.
  Ref<Node> _curHidePos, _curPanel;
  /// Counts the texts shown, so that a slide out can tell when another has come since.
  int showings = 0;
};

}  // namespace game
