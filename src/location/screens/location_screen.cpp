/*
 * Holds the ways out of a screen and reports taps on them by the screen's index; the change of
 * screen itself is left to whoever listens. Initialize connects the buttons once, and ShowSide
 * then swaps in the exit of the side that looks. On a shared screen, exitBtn and _curExitIndex are
 * thus only the current side's values, and each ScreenSide keeps its own between visits.
 */
#include "location/screens/location_screen.h"

#include "location/gestures/click_catcher.h"
#include "location/sides/sub_locs_controller.h"

namespace location {

void EnterInfo::Describe(Type<EnterInfo>& type) {
  type.Required("clickCatcher", &EnterInfo::clickCatcher).Required("enterScreenIndex", &EnterInfo::enterScreenIndex);
  type.Field("customFocusPos", &EnterInfo::customFocusPos);
  type.Check([](EnterInfo& self) { Require(self.enterScreenIndex >= 0, "a screen's index cannot be negative"); });
}

void ScreenSide::Describe(Type<ScreenSide>& type) {
  type.Required("who", &ScreenSide::who)
      .Field("exitBtn", &ScreenSide::exitBtn)
      .Field("exitIndex", &ScreenSide::exitIndex);
}
REGISTER_COMPONENT(ScreenSide);

Ref<ScreensController> ScreenSide::Screens() const {
  // Having no sides above this node and lacking this one side both end in the same error.
  const auto sides = node->GetInParents<SubLocsController>();
  const auto side = sides ? sides->GetSubloc(who) : Ref<SubLoc>();
  Require(bool(side),
          fmt::format("\"{}\" is for the {} side, which this location does not have", node->name, EnumName(who)));
  return side->ScreensController();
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
  // Stands before the guard, so on a shared screen the side that initializes last leaves its index
  // here.
  _index = index;
  // Each side that sees the screen initializes it.
  if (std::exchange(_isConnected, true)) return;
  // Each listener copies its entry, and entries added after this are not connected.
  for (const EnterInfo& info : enterInfo) info.clickCatcher->OnClicked.Add(this, [this, info] { EnterClicked(info); });
  // Kept because GetTransitionSettings overwrites the focus position.
  originEnterFocusPos = transitionSettings.enterZoomInSetting.focusPosition;
  for (const auto& part : node->GetAllInChildren<ScreenSide>()) {
    part->node->SetActive(false);
    if (part->exitBtn) part->exitBtn->OnClicked.Add(this, &LocationScreen::ExitClicked);
  }
  if (!exitBtn) return;
  exitBtn->OnClicked.Add(this, &LocationScreen::ExitClicked);
  // The exit index is 0 unless the scene sets it, so screen 0 has no way back by default, while
  // screen 3 leads to screen 0.
  if (!HasWayBack()) exitBtn->node->SetActive(false);
}

void LocationScreen::SetExitIndex(int index) {
  const bool hadWayBack = HasWayBack();
  _curExitIndex = index;
  // The button is touched only when a way back appears or goes. On screen 2, a change from 2 to 0
  // shows it, while one from 0 to 1 leaves it as it is, even if something else has hidden it.
  if (exitBtn && hadWayBack != HasWayBack()) exitBtn->node->SetActive(HasWayBack());
}

void LocationScreen::ShowSide(SublocType who) {
  const auto parts = node->GetAllInChildren<ScreenSide>();
  if (parts.empty()) return;
  const Ref<ScreenSide> shown = PartOf(who);
  Require(bool(shown), fmt::format("\"{}\" has no part for the {} side", node->name, EnumName(who)));
  // Saved before the part changes, so a way back set through SetExitIndex is there again when that
  // side returns. Showing the same side twice writes the value and reads it straight back.
  if (_shownSide) _shownSide->exitIndex = _curExitIndex;
  _shownSide = shown;
  for (const auto& part : parts) part->node->SetActive(part == shown);
  exitBtn = shown->exitBtn;
  _curExitIndex = shown->exitIndex;
  // Compares with _index, so the index that the screen has for this side must be set before
  // ShowSide.
  if (exitBtn) exitBtn->node->SetActive(HasWayBack());
}

Ref<ScreenSide> LocationScreen::PartOf(SublocType who) const {
  for (const auto& part : node->GetAllInChildren<ScreenSide>()) {
    if (part->who == who) return part;
  }
  return {};
}

void LocationScreen::EnableTransitionInteraction(bool enable) {
  // Parts out of sight are included, so a change of side does not bring up an exit in the wrong
  // state.
  for (const auto& part : node->GetAllInChildren<ScreenSide>()) {
    if (part->exitBtn) part->exitBtn->EnableInteraction(enable);
  }
  if (exitBtn) exitBtn->EnableInteraction(enable);
  for (const EnterInfo& info : enterInfo) {
    if (info.clickCatcher) info.clickCatcher->EnableInteraction(enable);
  }
}

const TransitionSettings& LocationScreen::GetTransitionSettings(const EnterInfo* info) {
  const bool isAimed = info && info->customFocusPos;
  // Written on every call, so that the aim of one way on does not carry over to the next. The
  // result refers to the screen's own settings, and a later call changes it too.
  transitionSettings.enterZoomInSetting.focusPosition = isAimed ? info->customFocusPos : originEnterFocusPos;
  return transitionSettings;
}

}  // namespace location
