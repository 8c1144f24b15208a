/*
 * Plays the speaking gesture once and queues the looping idle behind it, so no callback is needed
 * to bring the rig back to rest.
 */
#include "story/04_mystery_begins/phil_animations_handler.h"

namespace story::mystery_begins {

void PhilAnimationsHandler::Describe(Type<PhilAnimationsHandler>& type) {
  type.Required("skeletonAnimation", &PhilAnimationsHandler::skeletonAnimation);
  type.Handler("PlaySpeakANimation", &PhilAnimationsHandler::PlaySpeakANimation);
}
REGISTER_COMPONENT(PhilAnimationsHandler);

void PhilAnimationsHandler::PlaySpeakANimation() {
  skeletonAnimation->Play(SPEAK_ANIM);
  skeletonAnimation->Queue(IDLE_ANIM, true);
}

}  // namespace story::mystery_begins
