#pragma once

#include "location/location_base.h"

namespace story::hospital {

using namespace location;

/// An egg steered by the arrow keys on a body of its own, which breaks on the first thing it meets. The game's eggs
/// are `EggMoveControl`s; this one reports nothing to it.
class EggControl : public Behaviour {
 public:
  static void Describe(Type<EggControl>& type);

  std::string physicsLayer = "Ground";
  float _maxDistance = 10;
  Sprite _brokenEggSprite;
  Ref<Body> rb;
  float speed = 25;

  Vec2 MoveDirection() const { return moveDirection; }

 private:
  static constexpr float kDropSeconds = 0.3f;
  static constexpr float kFadeSeconds = 0.8f;

  void OnFirstFrame() override;
  void OnFrame() override;
  void OnFixedStep() override;
  void OnTriggerEnter(Collider& other) override;
  void Break();

  Ref<Body> _rigidBody;
  Ref<Collider> _collider;
  Ref<SpriteRenderer> _renderer;
  Vec2 moveDirection{0};
  bool isBroken = false;
};

}  // namespace story::hospital
