#pragma once

#include "location/location_base.h"

namespace location {

/// Whatever the player can be kept from touching.
class IInteractable {
 public:
  virtual ~IInteractable() = default;
  virtual void EnableInteraction(bool enable) = 0;
};

/// World units each way; a finger misses anything smaller.
inline constexpr float kSmallestHitArea = 0.9f;

/// For a `Check`. An object that starts at scale 0, to grow later, passes.
void RequireFingerSized(const Collider& collider);

}  // namespace location
