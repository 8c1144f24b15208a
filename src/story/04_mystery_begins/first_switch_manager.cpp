/*
 * Presents the side switcher once the call has ended, then moves the player to the other side.
 * OnCallEnded creates the effect from its template, and ShowFX flies an icon in, waits for a tap
 * and flies it back. Its callback, OnFXFinished, switches sides, shows the real button and
 * destroys the effect. isSwitcherShown records whether the button should be visible, and is
 * applied again after each change of side.
 */
#include "story/04_mystery_begins/first_switch_manager.h"

#include "location/gestures/click_catcher.h"
#include "location/sides/sub_locs_controller.h"

namespace story::mystery_begins {
namespace {

constexpr float kFlySeconds = 1, kCaptionSeconds = 0.5f, kEndPause = 0.1f;
constexpr float kJumpToMiddle = 3, kJumpBack = 1;
/// Once the veil has gone, the switcher beats in its corner, where it stays.
constexpr float kBeat = 0.3f, kBeatSeconds = 1.6f;
constexpr int kBeats = 4;

}  // namespace

void SwitcherCollectFX::Describe(Type<SwitcherCollectFX>& type) {
  using Self = SwitcherCollectFX;
  type.Required("darkBg", &Self::darkBg).Required("label", &Self::label).Required("iconTR", &Self::iconTR);
  type.Field("darkBgOpacity", &Self::darkBgOpacity)
      .Field("centreScale", &Self::centreScale)
      .Handler("OnDarkBgClicked", &Self::OnDarkBgClicked);
}
REGISTER_COMPONENT(SwitcherCollectFX);

void SwitcherCollectFX::StartShowFX(Ref<Node> sublocSwitcherTR, Action onFXFinished) {
  StartRoutine(ShowFX(sublocSwitcherTR, std::move(onFXFinished)));
}

Routine SwitcherCollectFX::ShowFX(Ref<Node> sublocSwitcherTR, Action onFXFinished) {
  // The icon's own place marks the middle, so it must be read before the icon is moved to the
  // corner.
  const Vec3 centre = iconTR->Position();
  const Vec3 corner = sublocSwitcherTR->Position();
  const Vec3 cornerScale = sublocSwitcherTR->LocalScale();
  label->node->SetActive(false);
  iconTR->SetPosition(corner);
  iconTR->SetLocalScale(cornerScale);

  tween::Fade(darkBg, darkBgOpacity, kFlySeconds).From(0);
  tween::Scale(iconTR, Vec3(centreScale), kFlySeconds);
  tween::Jump(iconTR, centre, kJumpToMiddle, 1, kFlySeconds);
  // The fade, the scaling and the jump all last kFlySeconds, so one wait covers the three.
  co_await Seconds(kFlySeconds);
  label->node->SetActive(true);
  co_await tween::Fade(label, 1, kCaptionSeconds).From(0);

  // Cleared only after the caption has faded in, so taps made during the flight do not close the
  // presentation early.
  _isCloseClicked = false;
  co_await Until([this] { return _isCloseClicked; });

  label->node->SetActive(false);
  // From where the veil stands, so that it does not flash darker first.
  tween::Fade(darkBg, 0, kFlySeconds).From(darkBgOpacity);
  tween::Scale(iconTR, cornerScale, kFlySeconds);
  tween::Jump(iconTR, corner, kJumpBack, 1, kFlySeconds);
  // The extra 0.1 seconds lets the tweens reach their end before the callback destroys the effect.
  co_await Seconds(kFlySeconds + kEndPause);
  // Kept last, because the callback destroys the node that this routine runs on.
  onFXFinished();
}

void FirstSwitchManager::Describe(Type<FirstSwitchManager>& type) {
  using Self = FirstSwitchManager;
  type.Required("sublocSwitcher", &Self::sublocSwitcher).Required("switcherGO", &Self::switcherGO);
  type.Required("callController", &Self::callController).Required("miniGameGO", &Self::miniGameGO);
  type.Required("switcherCollectFX", &Self::switcherCollectFX).Field("OnFirstSwitchDone", &Self::OnFirstSwitchDone);
  type.Handler("EnableSwitcher", &Self::EnableSwitcher);
}
REGISTER_COMPONENT(FirstSwitchManager);

void FirstSwitchManager::OnFirstFrame() {
  callController->callEndAction.Add(this, &FirstSwitchManager::OnCallEnded);
  // The location shows the switcher whenever it has two sides, and it does so after this first frame.
  if (const auto sides = node->GetInParents<SubLocsController>()) {
    // The beat is stopped first, so that the button returns at its proper size.
    sides->OnSubLocSwitched.Add(this, [this] {
      StopBeating();
      switcherGO->SetActive(isSwitcherShown);
    });
  }
  // Taken before a beat can have changed it; StopBeating puts this scale back.
  switcherScale = switcherGO->LocalScale();
  switcherGO->SetActive(isSwitcherShown);
}

void FirstSwitchManager::EnableSwitcher(bool enable) {
  // Remembered as well as applied, so a call made before the first frame is not undone by
  // OnFirstFrame.
  isSwitcherShown = enable;
  switcherGO->SetActive(enable);
}

// A beat cut short would leave the switcher larger or smaller than it is.
void FirstSwitchManager::StopBeating() {
  tween::Kill(switcherGO);
  switcherGO->SetLocalScale(switcherScale);
}

void FirstSwitchManager::OnCallEnded() {
  fxInstance = Instantiate(switcherCollectFX, node);
  fxInstance->Get<SwitcherCollectFX>()->StartShowFX(switcherGO, {this, &FirstSwitchManager::OnFXFinished});
}

void FirstSwitchManager::OnFXFinished() {
  miniGameGO->SetActive(false);
  sublocSwitcher->InstantSwitch();
  EnableSwitcher(true);
  // The beat starts after the switch of sides, since the handler for that switch kills any tween
  // on the button.
  tween::PunchScale(switcherGO, Vec3(kBeat), kBeatSeconds, kBeats, 0.5f);
  if (fxInstance) fxInstance->Destroy();
  OnFirstSwitchDone.Invoke();
}

}  // namespace story::mystery_begins
