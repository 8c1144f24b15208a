/*
 * Tells whether an egg is still rolling over a platform's zone by asking physics for overlaps at
 * the moment of the call, with no record of entries and exits.
 */
#include "story/07_hospital/minigame/platform_control.h"

#include "story/07_hospital/minigame/egg_move_control.h"

namespace story::hospital {

void PlatformControl::Describe(Type<PlatformControl>& type) {
  type.Required("_platform", &PlatformControl::_platform).Bool("HasEgg", &PlatformControl::HasEgg);
  type.Check([](PlatformControl& self) {
    Require(self.node->tag == kTag, "a platform's zone must be tagged Platform");
    const Ref<Collider> zone = self.node->Get<Collider>();
    Require(zone && zone->isTrigger, "a platform's zone must be a trigger");
  });
}
REGISTER_COMPONENT(PlatformControl);

bool PlatformControl::HasEgg() const {
  const Ref<Collider> zone = node->Get<Collider>();
  // A missing or stopped zone counts as empty.
  if (!zone || !zone->IsRunning()) return false;
  return std::ranges::any_of(Physics::Overlap(zone->WorldShape()), [](const Ref<Collider>& other) {
    const Ref<EggMoveControl> egg = other->node->Get<EggMoveControl>();
    // A falling egg may still overlap the zone, but no longer counts.
    return egg && other->IsRunning() && !egg->IsFalling();
  });
}

}  // namespace story::hospital
