#pragma once

#include "location/location_base.h"

namespace location {

/// Eases a rig's tint to a colour.
class SkeletonDoColor : public Component {
 public:
  static void Describe(Type<SkeletonDoColor>& type);
  void DoColor();

  /// The object's own unless given.
  Ref<Rig> skeletonAnimation;
  Color targetColor = kWhite;
  float duration = 1;
  Ease ease = Ease::OutQuad;
  Event<> OnComplete;

 private:
  void OnDisabled() override { colorTween.Kill(); }

  Tween colorTween;
};

/// Tints the rig of its object, from its first frame on.
class SkeletalColorChanger : public Behaviour {
 public:
  static void Describe(Type<SkeletalColorChanger>& type);
  void SetColor(Color newColor);

  Color color;

 private:
  void OnFirstFrame() override;

  Ref<Rig> anim;
};

}  // namespace location
