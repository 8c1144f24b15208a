#pragma once

#include "engine/physics/collider.h"

class b2Body;

namespace engine {

enum class BodyType { Static, Kinematic, Dynamic };
ENUM_NAMES(BodyType, Static, Kinematic, Dynamic)

/// Lets the fixed steps move the object. Bodies stop only other bodies, so a wall is `Body: Static`. The shape is that
/// of the object's collider when the body is enabled. Moving the object by hand moves the body too.
class Body : public Component {
 public:
  static void Describe(Type<Body>& type);

  BodyType bodyType = BodyType::Dynamic;
  Vec2 velocity{0};
  /// Degrees a second.
  float angularVelocity = 0;
  float gravityScale = 1;
  float drag = 0;
  bool freezeRotation = false;
  /// Read when the body is enabled.
  float mass = 1;
  float friction = 0.4f;
  float bounciness = 0;
  /// Pushes the body at every fixed step, as wind or a rope would; `mass` resists it.
  Vec2 force{0};

  /// Pushes it at the next fixed step alone, on top of `force`. To push at every step, call it from `OnFixedStep`.
  void AddForce(Vec2 push) { pendingForce += push; }

 private:
  friend class Physics;

  void OnEnabled() override;
  void OnDisabled() override;
  /// To the simulation before a step, and back after it.
  void Push();
  void Pull();

  b2Body* simulated = nullptr;
  Vec2 pendingForce{0};
};

}  // namespace engine
