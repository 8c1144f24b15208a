/*
 * Steers an egg with the arrow keys and breaks it on its first trigger contact. OnFrame turns the
 * keys into a direction and OnFixedStep turns that into velocity until the egg is broken. From
 * then on tweens take over: a drop to the ground, then a fade, then the node is destroyed.
 */
#include "story/07_hospital/minigame/egg_control.h"

namespace story::hospital {
namespace {

float Axis(Key negative, Key positive) {
  // Opposite keys held together cancel out to 0.
  return (Input::IsKeyDown(positive) ? 1.0f : 0.0f) - (Input::IsKeyDown(negative) ? 1.0f : 0.0f);
}

}  // namespace

void EggControl::Describe(Type<EggControl>& type) {
  using Self = EggControl;
  type.Field("physicsLayer", &Self::physicsLayer).Field("_maxDistance", &Self::_maxDistance);
  type.Field("_brokenEggSprite", &Self::_brokenEggSprite).Field("rb", &Self::rb).Field("speed", &Self::speed);
}
REGISTER_COMPONENT(EggControl);

void EggControl::OnFirstFrame() {
  _rigidBody = rb ? rb : node->Get<Body>();
  _collider = node->Get<Collider>();
  _renderer = node->Get<SpriteRenderer>();
}

void EggControl::OnFrame() {
  const Vec2 input(Axis(Key::Left, Key::Right), Axis(Key::Down, Key::Up));
  // Right and Up give (1, 1), scaled to about (0.71, 0.71), so a diagonal is no faster than a
  // straight line. The threshold keeps a zero vector from being normalized.
  moveDirection = glm::length(input) > 0.00001f ? glm::normalize(input) : Vec2(0);
}

void EggControl::OnFixedStep() {
  if (_rigidBody && !isBroken) _rigidBody->velocity = moveDirection * speed;
}

void EggControl::OnTriggerEnter(Collider&) {
  if (std::exchange(isBroken, true)) return;
  if (_collider) _collider->SetEnabled(false);
  if (_rigidBody) {
    // Physics must let go of the body, or it would work against the drop tween.
    _rigidBody->bodyType = BodyType::Kinematic;
    _rigidBody->velocity = Vec2(0);
    _rigidBody->angularVelocity = 0;
    _rigidBody->freezeRotation = true;
  }
  node->SetLocalAngles(Vec3(0));

  const auto hit = Physics::Raycast(node->Position(), Vec2(0, -1), _maxDistance, physicsLayer);
  if (!hit) return node->Destroy();
  tween::Move(node, hit->point, kDropSeconds).OnComplete(this, &EggControl::Break);
}

void EggControl::Break() {
  if (_renderer) {
    _renderer->sprite = _brokenEggSprite;
    tween::Fade(_renderer, 0, kFadeSeconds).OnComplete(this, [this] { node->Destroy(); });
  } else {
    node->Destroy();
  }
}

}  // namespace story::hospital
