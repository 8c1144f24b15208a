/*
 * Slides a picture behind an eyepiece and decides when the star in it can be tapped. A held button
 * adds its direction each frame through MoveSprite; OnFrameEnd turns the sum into one limited
 * step. The limits are worked out once, in OnCreated, from the camera and the picture as they
 * stand then, so a later change of zoom or window shape does not move them.
 */
#include "story/14_gates/telescope_control.h"

namespace story::gates {

void TelescopeControl::Describe(Type<TelescopeControl>& type) {
  using Self = TelescopeControl;
  type.Field("moveSpeed", &Self::moveSpeed).Field("mainCamera", &Self::mainCamera);
  type.Required("_circleCollider", &Self::_circleCollider).Required("_starClick", &Self::_starClick);
  type.Required("_starCollider", &Self::_starCollider);
  type.Handler("MoveSprite", &Self::MoveSprite).Handler("CheckInteractions", &Self::CheckInteractions);
  type.Bool("IsStarInView", &Self::IsStarInView);
}
REGISTER_COMPONENT(TelescopeControl);

void TelescopeControl::OnCreated() {
  _spriteRenderer = node->Get<SpriteRenderer>();
  if (!mainCamera) mainCamera = Camera::Main();
  if (!_spriteRenderer || !mainCamera) {
    Log::Error("Setup error: ClampedSpriteMover requires a SpriteRenderer and an active Camera.main.");
    SetEnabled(false);
    return;
  }
  const Vec3 at = node->Position();
  const Vec3 camera = mainCamera->node->Position();
  const float h = 2 * mainCamera->orthographicSize;
  const float w = h * Screen::Aspect();
  const Vec2 sprite = _spriteRenderer->Bounds().Size();
  // Half of the overhang may slide each way, with 4 units more up and down: a picture 30 by 14 in
  // a view 20 by 10 gives dx 5 and dy 2 + 4 = 6.
  const float dx = std::max(0.0f, sprite.x - w) / 2;
  const float dy = std::max(0.0f, sprite.y - h) / 2 + 4;
  _minBounds = Vec3(camera.x - dx, camera.y - dy, at.z);
  _maxBounds = Vec3(camera.x + dx, camera.y + dy, at.z);
  if (w >= sprite.x) _minBounds.x = _maxBounds.x = at.x;
  if (h >= sprite.y) _minBounds.y = _maxBounds.y = at.y;
}

void TelescopeControl::MoveSprite(Vec2 direction) { _targetDirection += direction; }

void TelescopeControl::OnFrameEnd() {
  // Emptied even when no step follows, so that a push lasts one frame. Opposite pushes cancel to
  // zero and must leave before normalize, which would divide by that length.
  const Vec2 gathered = std::exchange(_targetDirection, Vec2(0));
  if (glm::length(gathered) <= 0.00001f) return;
  const Vec2 move = glm::normalize(gathered) * moveSpeed * Time::Delta();
  if (glm::length(move) < 0.001f) return;
  const Vec3 at = node->Position();
  Vec3 next(at.x + move.x, at.y + move.y, at.z);
  next.x = std::clamp(next.x, _minBounds.x, _maxBounds.x);
  next.y = std::max(std::min(next.y, _maxBounds.y), _minBounds.y + 3);
  node->SetPosition(next);
}

bool TelescopeControl::IsStarInView() const {
  const Box local = _starCollider->LocalShape().Bounds();
  const auto& star = *_starCollider->node;
  // The corners go through the star's own transform, so its turn and scale count. A circle is
  // convex: if it holds all four corners, it holds the whole box.
  for (const Vec2 corner : {local.min, local.max, Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y)}) {
    if (!_circleCollider->Contains(star.LocalToWorld(corner))) return false;
  }
  return true;
}

void TelescopeControl::CheckInteractions() { _starClick->EnableInteraction(IsStarInView()); }

void ButtonInputForwarder::Describe(Type<ButtonInputForwarder>& type) {
  using Self = ButtonInputForwarder;
  type.Required("spriteMover", &Self::spriteMover).Field("direction", &Self::direction);
  type.Bool("IsPressed", &Self::IsPressed);
}
REGISTER_COMPONENT(ButtonInputForwarder);

void ButtonInputForwarder::OnFrame() {
  if (_isPressed) spriteMover->MoveSprite(direction);
}

void ButtonInputForwarder::OnPointerUp() {
  _isPressed = false;
  spriteMover->CheckInteractions();
}

}  // namespace story::gates
