#include "story/07_hospital/minigame/platform_control.h"

namespace story::hospital {

void PlatformControl::Describe(Type<PlatformControl>& type) {
  type.Required("_platform", &PlatformControl::_platform);
  type.Check([](PlatformControl& self) {
    Require(self.node->tag == kTag, "a platform's zone must be tagged Platform");
    const Ref<Collider> zone = self.node->Get<Collider>();
    Require(zone && zone->isTrigger, "a platform's zone must be a trigger");
  });
}
REGISTER_COMPONENT(PlatformControl);

}  // namespace story::hospital
