#pragma once

#include "location/location_base.h"

namespace location {

/// Switches a pair of eyes off three times in quick succession, again and again, until its object is first deactivated.
class EyesBlinking : public Behaviour {
 public:
  static void Describe(Type<EyesBlinking>& type);

  Ref<Node> eye_1;
  Ref<Node> eye_2;
  float openedEyesTime = 3;
  float blinkTime = 0.1f;

 private:
  void OnFirstFrame() override { StartRoutine(Blink(openedEyesTime, blinkTime)); }
  void OnDisabled() override;
  Routine Blink(float open, float blink);
  void ShowEyes(bool show);

  bool areEyesShut = false;
};

/// Sweeps a band of light across a picture, once: nothing brings the band back.
class ShineDistributionAnimation : public Component {
 public:
  static void Describe(Type<ShineDistributionAnimation>& type);

  void PlayAnimation();
  /// `OnComplete` stays a listener of `OnAnimationFinished`.
  void PlayAnimation(Action OnComplete);

  /// The object's own unless given.
  Ref<SpriteRenderer> srs;
  float animationDuration = 1;
  Event<> OnAnimationFinished;
  AudioClip animationSound;
};

}  // namespace location
