/*
 * Moves one egg along its waypoints and makes it fall when the platform under it is off.
 * FollowPath drives the position by tweens, while the trigger callbacks only note the current
 * platform and OnFixedStep checks whether it is still on. An egg ends in one of two ways: it
 * reaches the last waypoint and reports a delivery, or FallAndBreak stops the path for good and a
 * crash is reported. Both reports go to the game through EggCatcherControl::Instance, if there is
 * one.
 */
#include "story/07_hospital/minigame/egg_move_control.h"

#include "story/07_hospital/minigame/egg_catcher_control.h"

namespace story::hospital {

void EggMoveControl::Describe(Type<EggMoveControl>& type) {
  using Self = EggMoveControl;
  type.Required("_positions", &Self::_positions).Field("physicsLayer", &Self::physicsLayer);
  type.Required("_brokenEggSprite", &Self::_brokenEggSprite).Field("_maxDistance", &Self::_maxDistance);
  type.Check([](Self& self) { Require(self._positions.size() >= 2, "an egg's path needs two waypoints or more"); });
}
REGISTER_COMPONENT(EggMoveControl);

void EggMoveControl::OnFirstFrame() {
  _renderer = node->Get<SpriteRenderer>();
  _collider = node->Get<Collider>();
  // Otherwise the first velocity would be measured from the origin.
  _lastPosition = node->Position();
  _moveCoroutine = StartRoutine(FollowPath());
}

void EggMoveControl::Spin(float degrees, float seconds) {
  // A spin loops for ever, so the old one has to end before the next begins, or both would turn
  // the egg.
  _rotateTween.Kill();
  _rotateTween = tween::LocalRotateZ(node, degrees, seconds, Turn::Add)
                     .Ease(Ease::Linear)
                     .Loops(Tween::kForever, LoopType::Incremental);
}

Routine EggMoveControl::FollowPath() {
  Spin(-360, kSpinSeconds);
  for (size_t i = 0; i + 1 < _positions.size(); ++i) {
    const Vec2 from = _positions.at(i)->Position(), to = _positions.at(i + 1)->Position();
    node->SetPosition(from);
    // Down the last slope it turns the other way, and twice as fast.
    if (i == 2) Spin(360, kSpinSeconds * 0.5f);
    // Duration follows from length, which keeps the pace even over unequal stretches: 2.5 units at
    // a speed of 1.25 take 2 seconds.
    co_await tween::Move(node, to, glm::distance(from, to) / sSpeed).Ease(Ease::Linear);
  }
  // The egg is not destroyed on delivery; it stays at the end of the path until the spawner's Stop
  // clears it away.
  if (EggCatcherControl::Instance) EggCatcherControl::Instance->OnEggDelivered();
  _rotateTween.Kill();
  _moveCoroutine = {};
}

void EggMoveControl::OnFixedStep() {
  const Vec2 position = node->Position();
  if (Time::kFixedStep > 0) {
    // The egg is moved by tweens, so its velocity is worked out from the change in position.
    // DropPoint needs it to tell which way the egg is heading.
    _velocity = (position - _lastPosition) / Time::kFixedStep;
    _lastPosition = position;
  }
  // Checked every step, not just on entry, because a button can switch the platform off while the
  // egg is already over it.
  if (_isCollidingWithPlatform && _currentPlatform && !_currentPlatform->IsActive()) FallAndBreak();
}

void EggMoveControl::OnTriggerEnter(Collider& other) {
  if (other.node->tag != PlatformControl::kTag) return;
  _isCollidingWithPlatform = true;
  Log::Info("Entered collision with a Platform. _isCollidingWithPlatform: True");
  _currentPlatform = other.node->Get<PlatformControl>();
  if (_currentPlatform) {
    Log::Info("Successfully found the PlatformControl script on: {}", other.node->name);
  } else {
    Log::Warning("Object tagged as 'Platform' is missing the PlatformControl script.");
  }
}

void EggMoveControl::OnTriggerExit(Collider& other) {
  if (other.node->tag != PlatformControl::kTag) return;
  _isCollidingWithPlatform = false;
  _currentPlatform = {};
  Log::Info("Exited collision with a Platform. _isCollidingWithPlatform: False");
}

void EggMoveControl::FallAndBreak() {
  if (std::exchange(isFalling, true)) return;
  // The path, the spin and any tween on the node end first, as they would pull against the
  // position and angles set below.
  _moveCoroutine.Stop();
  _rotateTween.Kill();
  tween::Kill(node);

  // Has to come before _currentPlatform is cleared, since DropPoint reads the platform from it.
  node->SetPosition(DropPoint());
  if (_collider) _collider->SetEnabled(false);
  node->SetLocalAngles(Vec3(0));
  _isCollidingWithPlatform = false;
  _currentPlatform = {};

  const auto hit = Physics::Raycast(node->Position(), Vec2(0, -1), _maxDistance, physicsLayer);
  // With no ground in reach there is no landing to wait for, so the crash is reported at once and
  // not from Break.
  if (!hit) {
    if (EggCatcherControl::Instance) EggCatcherControl::Instance->OnEggCrashed();
    node->Destroy();
    return;
  }
  // Its depth stays, so that it is still drawn over the board.
  tween::Move(node, hit->point, kDropSeconds).Ease(Ease::InQuad).OnComplete(this, &EggMoveControl::Break);
}

Vec2 EggMoveControl::DropPoint() const {
  const Vec2 egg = node->Position();
  const Ref<Collider> board = _currentPlatform ? _currentPlatform->PlatformCollider2D() : Ref<Collider>();
  if (!board) return egg;

  const Vec2 centre = _currentPlatform->Position();
  const float half = board->Bounds().Size().x * 0.5f;
  std::vector<Vec2> candidates;
  // Only points level with or ahead of the egg count, so it never jumps back. Moving right over a
  // platform centred at x = 2 with half width 0.5, an egg at 1.8 drops at 2, one at 2.2 drops at
  // 2.5, and one at 2.6 drops where it is.
  if (_velocity.x > kStill) {
    if (centre.x >= egg.x) candidates.push_back(centre);
    if (centre.x + half >= egg.x) candidates.emplace_back(centre.x + half, centre.y);
  } else if (_velocity.x < -kStill) {
    if (centre.x <= egg.x) candidates.push_back(centre);
    if (centre.x - half <= egg.x) candidates.emplace_back(centre.x - half, centre.y);
  }
  if (candidates.empty()) return egg;
  return *std::ranges::min_element(candidates, {}, [&](Vec2 point) { return glm::distance(point, egg); });
}

void EggMoveControl::Break() {
  if (_renderer) _renderer->sprite = _brokenEggSprite;
  // Reported on impact, so the life goes before the fade and not after it.
  if (EggCatcherControl::Instance) EggCatcherControl::Instance->OnEggCrashed();
  if (!_renderer) return node->Destroy();
  tween::Fade(_renderer, 0, kFadeSeconds).OnComplete(this, [this] { node->Destroy(); });
}

}  // namespace story::hospital
