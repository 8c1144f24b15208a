#pragma once

#include "story/07_hospital/minigame/platform_control.h"

namespace story::hospital {

/// One egg. It rolls from waypoint to waypoint by tweens, spinning as it goes, and falls where it finds a platform
/// switched off under it. The physics only tells it which platform zone it is over.
class EggMoveControl : public Behaviour {
 public:
  /// Units a second along the path: slow enough that a finger has over a second at each flap.
  static inline float sSpeed = 1.25f;

  static void Describe(Type<EggMoveControl>& type);

  void FallAndBreak();

  bool IsFalling() const { return isFalling; }
  Vec2 Velocity() const { return _velocity; }

  /// In order along the path.
  std::vector<Ref<Node>> _positions;
  /// The tag of the ground that a broken egg lands on.
  std::string physicsLayer = "Ground";
  Sprite _brokenEggSprite;
  float _maxDistance = 10;

 private:
  static constexpr float kDropSeconds = 0.3f;
  /// Of a whole turn of the spin.
  static constexpr float kSpinSeconds = 1.5f;
  static constexpr float kFadeSeconds = 0.8f;
  /// Slower than this, in units a second, counts as moving neither way.
  static constexpr float kStill = 0.01f;

  void OnFirstFrame() override;
  void OnFixedStep() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  Routine FollowPath();
  void Spin(float degrees, float seconds);
  Vec2 DropPoint() const;
  void Break();

  Ref<SpriteRenderer> _renderer;
  Ref<Collider> _collider;
  bool _isCollidingWithPlatform = false;
  Ref<PlatformControl> _currentPlatform;
  RoutineHandle _moveCoroutine;
  Tween _rotateTween;
  Vec2 _lastPosition{0};
  Vec2 _velocity{0};
  bool isFalling = false;
};

}  // namespace story::hospital
