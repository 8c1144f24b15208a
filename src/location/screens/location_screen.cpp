#include "location/screens/location_screen.h"

#include "location/gestures/click_catcher.h"

namespace location {

void EnterInfo::Describe(Type<EnterInfo>& type) {
  type.Required("clickCatcher", &EnterInfo::clickCatcher).Required("enterScreenIndex", &EnterInfo::enterScreenIndex);
  type.Field("customFocusPos", &EnterInfo::customFocusPos);
  type.Check([](EnterInfo& self) { Require(self.enterScreenIndex >= 0, "a screen's index cannot be negative"); });
}

void LocationScreen::Describe(Type<LocationScreen>& type) {
  using Self = LocationScreen;
  type.Field("enterInfo", &Self::enterInfo).Field("exitBtn", &Self::exitBtn).Field("exitIndex", &Self::_curExitIndex);
  type.Field("transitionSettings", &Self::transitionSettings);
  type.Field("OnShown", &Self::OnShown).Field("OnHidden", &Self::OnHidden);
  type.Handler("SetScreenIndex", &Self::SetScreenIndex).Handler("SetExitIndex", &Self::SetExitIndex);
  type.Handler("ExitClicked", &Self::ExitClicked);
  type.Handler("EnableTransitionInteraction", &Self::EnableTransitionInteraction);
  type.AfterLoad([](Self& self) {
    TransitionSettings& settings = self.transitionSettings;
    for (CamFocusData* zoom : {&settings.enterZoomInSetting, &settings.enterZoomOutSetting}) {
      if (!zoom->focusPosition) zoom->focusPosition = self.node;
    }
  });
}
REGISTER_COMPONENT(LocationScreen);

void LocationScreen::Initialize(int index) {
  _index = index;
  for (const EnterInfo& info : enterInfo) info.clickCatcher->OnClicked.Add(this, [this, info] { EnterClicked(info); });
  originEnterFocusPos = transitionSettings.enterZoomInSetting.focusPosition;
  if (!exitBtn) return;
  exitBtn->OnClicked.Add(this, &LocationScreen::ExitClicked);
  if (!HasWayBack()) exitBtn->node->SetActive(false);
}

void LocationScreen::SetExitIndex(int index) {
  const bool hadWayBack = HasWayBack();
  _curExitIndex = index;
  if (exitBtn && hadWayBack != HasWayBack()) exitBtn->node->SetActive(HasWayBack());
}

void LocationScreen::EnableTransitionInteraction(bool enable) {
  if (exitBtn) exitBtn->EnableInteraction(enable);
  for (const EnterInfo& info : enterInfo) {
    if (info.clickCatcher) info.clickCatcher->EnableInteraction(enable);
  }
}

const TransitionSettings& LocationScreen::GetTransitionSettings(const EnterInfo* info) {
  const bool isAimed = info && info->customFocusPos;
  transitionSettings.enterZoomInSetting.focusPosition = isAimed ? info->customFocusPos : originEnterFocusPos;
  return transitionSettings;
}

}  // namespace location
