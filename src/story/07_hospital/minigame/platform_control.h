#pragma once

#include "location/location_base.h"

namespace story::hospital {

using namespace location;

/// A stretch of the eggs' path. It sits on a trigger zone tagged "Platform", which stays on; the board that the
/// player switches on and off is `_platform`.
class PlatformControl : public Behaviour {
 public:
  static constexpr const char* kTag = "Platform";

  static void Describe(Type<PlatformControl>& type);

  bool IsActive() const { return _platform->IsActiveInHierarchy(); }
  Vec3 Position() const { return _platform->Position(); }
  Vec3 LocalPosition() const { return _platform->LocalPosition(); }
  Ref<Collider> PlatformCollider2D() const { return _platform->Get<Collider>(); }
  /// Whether an egg that is still rolling is over the zone now.
  bool HasEgg() const;

  /// Carries the collider whose width is the board's.
  Ref<Node> _platform;
};

}  // namespace story::hospital
