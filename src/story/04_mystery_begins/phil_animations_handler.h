#pragma once

#include "location/location_base.h"

namespace story::mystery_begins {

using namespace location;

/// Phil at his desk: idle, and a gesture while he speaks.
class PhilAnimationsHandler : public Behaviour {
 public:
  static void Describe(Type<PhilAnimationsHandler>& type);

  /// Once, then back to idling.
  void PlaySpeakANimation();

 private:
  static constexpr const char* IDLE_ANIM = "idle";
  static constexpr const char* SPEAK_ANIM = "says something";

  void OnFirstFrame() override { skeletonAnimation->Loop(IDLE_ANIM); }

  Ref<Rig> skeletonAnimation;
};

}  // namespace story::mystery_begins
