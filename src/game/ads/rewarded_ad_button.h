#pragma once

#include "engine/text/label.h"
#include "game/ads/rewarded_time_manager.h"

namespace game {

/// Disables a free-coins button during the cooldown, and shows the time left on it. The template `rewarded_cooldown`
/// adds it, with its dial, to any button. On an object that is no button, it only shows the time.
class RewardedAdButton : public Behaviour {
 public:
  static void Describe(Type<RewardedAdButton>& type);

  void Init();

 private:
  void OnEnabled() override { Init(); }
  void OnFirstFrame() override;
  void OnDisabled() override { StopListening(); }

  void Listen();
  void StopListening();
  void Refresh();
  void ShowTime(int secondsLeft);

  Ref<Image> progressImage;
  Ref<Label> timerText;
  Ref<Node> timerBg;
  Ref<Button> button;
  Ref<RewardedTimeManager> cooldown;
  Tween emptying;
};

}  // namespace game
