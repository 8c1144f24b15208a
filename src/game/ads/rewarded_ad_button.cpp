/*
 * Mirrors the shared cooldown on a button: it subscribes when enabled, unsubscribes when disabled,
 * and redraws everything in `Refresh` when availability changes. The ticks in between only rewrite
 * the text, while a tween empties the dial.
 */
#include "game/ads/rewarded_ad_button.h"

#include "game/utils/utils.h"

namespace game {

void RewardedAdButton::Describe(Type<RewardedAdButton>& type) {
  type.Required("progressImage", &RewardedAdButton::progressImage).Required("timerText", &RewardedAdButton::timerText);
  type.Required("timerBg", &RewardedAdButton::timerBg).Field("button", &RewardedAdButton::button);
  type.AfterLoad([](RewardedAdButton& self) {
    if (!self.button) self.button = self.node->Get<Button>();
  });
}
REGISTER_COMPONENT(RewardedAdButton);

void RewardedAdButton::Init() {
  timerBg->SetActive(false);
  timerText->SetText("");
  Listen();
}

void RewardedAdButton::Listen() {
  // `Listen` may run again, so old subscriptions go first; otherwise an event could be handled
  // twice.
  StopListening();
  cooldown = RewardedTimeManager::shared;
  if (!cooldown) return;
  Refresh();
  cooldown->OnRewardedBecameUnavailable.Add(this, &RewardedAdButton::Refresh);
  cooldown->OnRewardedBecameAvailable.Add(this, &RewardedAdButton::Refresh);
  cooldown->OnTimeTick.Add(this, &RewardedAdButton::ShowTime);
}

void RewardedAdButton::StopListening() {
  if (!cooldown) return;
  cooldown->OnRewardedBecameUnavailable.Remove(this);
  cooldown->OnRewardedBecameAvailable.Remove(this);
  cooldown->OnTimeTick.Remove(this);
}

void RewardedAdButton::OnFirstFrame() {
  // A button that comes with the scene may have been enabled before the manager was created.
  if (!cooldown) Listen();
}

void RewardedAdButton::Refresh() {
  // A tween left from an earlier refresh would keep writing `fillAmount` against the new one.
  emptying.Kill();
  const bool isCooling = !cooldown->CanUseRewarded();
  if (button) button->SetInteractable(!isCooling);
  progressImage->node->SetActive(isCooling);
  timerBg->SetActive(isCooling);
  if (!isCooling) return timerText->SetText("");

  progressImage->fillAmount = cooldown->TimeLeftPercent();
  // With 30 of 60 seconds left, the dial starts at 0.5 and reaches 0 in 30 seconds, evenly, in
  // step with the ticks.
  emptying =
      tween::Value(this, progressImage->fillAmount, 0, static_cast<float>(cooldown->TimeLeft()), [this](float fill) {
        progressImage->fillAmount = fill;
      }).Ease(Ease::Linear);
}

void RewardedAdButton::ShowTime(int secondsLeft) {
  timerText->SetText(Utils::ConvertSecondsToHumanReadableTime(secondsLeft, false, true));
}

}  // namespace game
