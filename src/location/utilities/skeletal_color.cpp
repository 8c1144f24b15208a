/*
 * Colours a rig, either over time with a tween or at once. Both components look for the rig on
 * their own node; the first takes another if given, and raises OnComplete when its tween runs out.
 */
#include "location/utilities/skeletal_color.h"

namespace location {

void SkeletonDoColor::Describe(Type<SkeletonDoColor>& type) {
  using Self = SkeletonDoColor;
  type.Field("skeletonAnimation", &Self::skeletonAnimation).Field("targetColor", &Self::targetColor);
  type.Field("duration", &Self::duration).Field("ease", &Self::ease).Field("OnComplete", &Self::OnComplete);
  type.Handler("DoColor", &Self::DoColor);
  type.AfterLoad([](Self& self) {
    if (!self.skeletonAnimation) self.skeletonAnimation = self.node->Get<Rig>();
    Require(bool(self.skeletonAnimation), "it has no rig");
  });
}
REGISTER_COMPONENT(SkeletonDoColor);

void SkeletonDoColor::DoColor() {
  colorTween = tween::Tint(skeletonAnimation, targetColor, duration).Ease(ease);
  // Not raised when OnDisabled kills the tween first.
  colorTween.OnComplete(this, [this] { OnComplete.Invoke(); });
}

void SkeletalColorChanger::Describe(Type<SkeletalColorChanger>& type) {
  type.Field("color", &SkeletalColorChanger::color).Shorthand("color");
  type.Handler("SetColor", &SkeletalColorChanger::SetColor);
  // Fails at load, because SetColor would silently do nothing without a rig.
  type.Check([](SkeletalColorChanger& self) { Require(bool(self.node->Get<Rig>()), "there is no rig beside it"); });
}
REGISTER_COMPONENT(SkeletalColorChanger);

void SkeletalColorChanger::OnFirstFrame() {
  // Must precede SetColor, which ignores calls as long as anim is empty.
  anim = node->Get<Rig>();
  SetColor(color);
}

void SkeletalColorChanger::SetColor(Color newColor) {
  if (anim) anim->color = newColor;
}

}  // namespace location
