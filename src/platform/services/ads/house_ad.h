#pragma once

#include "engine/binding/type.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"

namespace platform {

/// The card that stands in for an advertisement. It can be closed at any time.
class HouseAd : public engine::Component {
 public:
  static void Describe(engine::Type<HouseAd>& type);

  /// Over everything. `onReward`, if there is one, runs when the countdown ends with the card still open.
  static engine::Ref<HouseAd> Open(float seconds, engine::Action onReward);

 private:
  engine::Routine CountDown(float seconds, engine::Action onReward);

  engine::Ref<engine::Image> dial;
  engine::Ref<engine::Label> secondsLeft;
  /// The scene shows what belongs to each moment.
  engine::Event<> OnRewardOffered;
  engine::Event<> OnRewardEarned;
  engine::Event<> OnCountedDown;
};

}  // namespace platform
