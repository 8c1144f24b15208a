/*
 * Opens a card that counts down and then grants a reward if one was promised. Open starts
 * CountDown as a routine of the card itself, so closing the card early forfeits the reward.
 */
#include "platform/services/ads/house_ad.h"

#include <cmath>

#include "engine/content/instantiate.h"
#include "engine/scene/world.h"
#include "engine/time/waits.h"

namespace platform {

using namespace engine;

void HouseAd::Describe(Type<HouseAd>& type) {
  type.Required("dial", &HouseAd::dial).Required("secondsLeft", &HouseAd::secondsLeft);
  type.Field("OnRewardOffered", &HouseAd::OnRewardOffered).Field("OnRewardEarned", &HouseAd::OnRewardEarned);
  type.Field("OnCountedDown", &HouseAd::OnCountedDown).Handler("Close", [](HouseAd& self) { self.node->Destroy(); });
}
REGISTER_COMPONENT(HouseAd);

Ref<HouseAd> HouseAd::Open(float seconds, Action onReward) {
  const auto card = Instantiate(Template::Named("HouseAd"))->Get<HouseAd>();
  World::KeepAcrossScenes(card->node);
  card->StartRoutine(card->CountDown(seconds, std::move(onReward)));
  return card;
}

Routine HouseAd::CountDown(float seconds, Action onReward) {
  if (onReward) OnRewardOffered.Invoke();
  float left = seconds;
  // The body runs at least once, so a duration of 0 still shows the card's 0 for a frame before
  // the events follow; the division is guarded for that case.
  do {
    dial->fillAmount = seconds > 0 ? left / seconds : 0;
    // Rounds up, so 4.2 seconds left reads 5, and 0 does not appear while time remains.
    secondsLeft->SetText(fmt::to_string(static_cast<int>(std::ceil(left))));
    // The dial runs down by itself, at the calm rate.
    co_await NextFrame(NextFrame::Quietly{});
    left -= Time::RealDelta();
  } while (left > 0);

  OnCountedDown.Invoke();
  if (onReward) OnRewardEarned.Invoke();
  onReward();
}

}  // namespace platform
