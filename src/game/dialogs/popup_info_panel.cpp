/*
 * Slides a text in and out on one of two panels, top or bottom. ShowPanel chooses the panel and
 * remembers it together with its hiding place, HideWaiting slides it back there, and Hide forgets
 * both. All showings share one callback slot, one close button and one counter.
 */
#include "game/dialogs/popup_info_panel.h"

namespace game {
namespace {

constexpr float kSlideInSeconds = 0.65f;
constexpr float kSlideOutSeconds = 0.5f;

}  // namespace

void PopupInfoPanel::Describe(Type<PopupInfoPanel>& type) {
  using Self = PopupInfoPanel;
  type.Required("infoTopLabel", &Self::infoTopLabel).Required("infoBottomLabel", &Self::infoBottomLabel);
  type.Required("panelTop", &Self::panelTop).Required("panelBottom", &Self::panelBottom);
  type.Required("showPosTop", &Self::showPosTop).Required("hidePosTop", &Self::hidePosTop);
  type.Required("showPosBottom", &Self::showPosBottom).Required("hidePosBottom", &Self::hidePosBottom);
  type.Required("overallCloseBtn", &Self::overallCloseBtn).Handler("CloseBtnClicked", &Self::CloseBtnClicked);
}
REGISTER_COMPONENT(PopupInfoPanel);

void PopupInfoPanel::ShowPanel(const std::string& infoText, bool enableCloseBtn, Action onClosed) {
  ShowPanel(true, infoText, enableCloseBtn, std::move(onClosed));
}

void PopupInfoPanel::ShowPanel(bool isOnBottom, const std::string& infoText, bool enableCloseBtn, Action onClosed) {
  // Makes any slide out that is still waiting out of date, so that its end does not hide this
  // text.
  ++showings;
  _onClosed = std::move(onClosed);
  _isOnBottom = isOnBottom;
  _curPanel = (_isOnBottom ? panelBottom : panelTop)->node;
  _curHidePos = (_isOnBottom ? hidePosBottom : hidePosTop)->node;
  const Ref<Node> showPos = (_isOnBottom ? showPosBottom : showPosTop)->node;

  (_isOnBottom ? infoBottomLabel : infoTopLabel)->SetText(infoText);
  // The two panels share the button, which rides on the corner of the one in use.
  const Ref<Rect> corner = overallCloseBtn->node->Get<Rect>();
  // Read before the change of parent and set again after it, so the button keeps the same offset
  // from its anchor on either panel.
  const Vec2 offset = corner->AnchoredPosition();
  corner->node->SetParent(_curPanel, /*keepWorldPose=*/false);
  corner->SetAnchoredPosition(offset);
  corner->node->SetActive(enableCloseBtn);

  panelBottom->node->SetActive(_isOnBottom);
  panelTop->node->SetActive(!_isOnBottom);
  // An earlier slide of this panel would compete with the new one for its position.
  tween::Kill(_curPanel);
  tween::LocalMove(_curPanel, showPos->LocalPosition(), kSlideInSeconds)
      .From(_curHidePos->LocalPosition())
      .Ease(Ease::OutBack);
}

Routine PopupInfoPanel::HideWaiting() {
  // If this is 3 and ShowPanel runs during the wait, the counter stands at 4 and Hide is skipped.
  // The panel fields are not used after the wait, as Hide may have emptied them by then.
  const int showing = showings;
  if (_curPanel) {
    tween::Kill(_curPanel);
    co_await tween::MoveY(_curPanel, _curHidePos->Position().y, kSlideOutSeconds);
  }
  if (showing == showings) Hide();
}

void PopupInfoPanel::Hide() {
  _curPanel = _curHidePos = nullptr;
  panelTop->node->SetActive(false);
  panelBottom->node->SetActive(false);
}

void PopupInfoPanel::CloseBtnClicked() {
  Hide();
  // The slot is emptied before the call, so the callback may open the panel again and store a new
  // one. Hiding comes first for the same reason: done afterwards, it would close that new panel.
  std::exchange(_onClosed, {})();
}

}  // namespace game
