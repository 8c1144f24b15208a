#pragma once

#include "location/utilities/skeletal_animation.h"
#include "location/utilities/sound_actions.h"

namespace story::radio_station {

using namespace location;

/// The bee comes in once the window is open and the flower has grown, whichever of the two comes last.
class BeeControl : public Behaviour {
 public:
  static void Describe(Type<BeeControl>& type);

  void WindowOpened();
  void FlowerGrown();

 private:
  void BeeFlies();

  Ref<SkeletalAnimationUtility> _flowerIdle;
  Ref<SkeletalAnimationUtility> _beeFlying;
  Ref<SoundPlayActionUtility> _beeSound;
  bool _windowOpened = false;
  bool _flowerGrown = false;
};

}  // namespace story::radio_station
