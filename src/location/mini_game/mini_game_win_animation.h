#pragma once

#include "location/location_base.h"

namespace location {

/// The base of what a mini-game plays when it is won. A kind plays its animation in `PlayWinAnimation()` and raises
/// `OnAnimationComplete` at the end.
class MiniGameWinAnimation : public Behaviour {
 public:
  static void Describe(Type<MiniGameWinAnimation>& type);

  /// Plays again, with the callbacks given so far. The base shows nothing, and only lets `duration` pass.
  virtual void PlayWinAnimation();
  /// The callback is kept for every later play too.
  virtual void PlayWinAnimation(Action onComplete);

  Event<> OnAnimationFinished;
  Event<> OnAnimationComplete;

 private:
  AudioClip animationSound;
  float duration = 0;
};

/// A band of light sweeps across a picture.
class MiniGameShineDistributionAnimation : public MiniGameWinAnimation {
 public:
  static void Describe(Type<MiniGameShineDistributionAnimation>& type);

  /// Takes the picture of its own object.
  void Initialize() { srs = node->Get<SpriteRenderer>(); }
  using MiniGameWinAnimation::PlayWinAnimation;
  void PlayWinAnimation() override;

 private:
  Ref<SpriteRenderer> srs;
  float animationDuration = 2;
};

class MiniGameWinAnimationController : public Behaviour {
 public:
  static void Describe(Type<MiniGameWinAnimationController>& type);

  virtual void PlayWinAnimation() { PlayWinAnimation({}); }
  /// Without an animation the callback runs at once.
  virtual void PlayWinAnimation(Action OnAnimationComplete);

  Ref<MiniGameWinAnimation> AnimationToPlay;
  AudioClip animationSound;
};

}  // namespace location
