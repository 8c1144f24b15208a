/*
 * Rejects a scene whose colliders are too small to touch, measuring them at their world scale.
 */
#include "location/gestures/interactable.h"

namespace location {

void RequireFingerSized(const Collider& collider) {
  constexpr float kRounding = 0.005f;
  const Vec2 scale = glm::abs(Vec2(collider.node->WorldScale()));
  if (!collider.takesPresses || scale.x == 0 || scale.y == 0) return;

  const Vec2 size = collider.LocalShape().Bounds().Size() * scale;
  // The shorter side decides: a 0.5 x 2 shape at scale 2 measures 1 x 4 and passes. The rounding
  // allowance lets 0.896 through.
  if (std::min(size.x, size.y) + kRounding >= kSmallestHitArea) return;
  throw Error(
      fmt::format("the hit area of \"{}\" is {:.2f} x {:.2f}, and a finger needs {} each way; "
                  "give it a hit mark or a Collider with a size",
                  collider.node->name, size.x, size.y, kSmallestHitArea));
}

}  // namespace location
