/*
 * Holds two small effects for a scene: eyes that blink in an endless routine, and a shine that a
 * tween drives through a shader value. The blinking keeps its state in `areEyesShut`, which
 * `ShowEyes` updates.
 */
#include "location/utilities/ambient_effects.h"

namespace location {

void EyesBlinking::Describe(Type<EyesBlinking>& type) {
  type.Required("eye_1", &EyesBlinking::eye_1).Field("eye_2", &EyesBlinking::eye_2).Shorthand("eye_1");
  type.Field("openedEyesTime", &EyesBlinking::openedEyesTime).Field("blinkTime", &EyesBlinking::blinkTime);
}
REGISTER_COMPONENT(EyesBlinking);

Routine EyesBlinking::Blink(float open, float blink) {
  // These are the waits before each change. With the defaults the eyes shut at 3 seconds, open at
  // 3.1, shut at 3.2, open at 3.3, shut at 3.35 and open at 3.4. The count must stay even, so that
  // a round ends with open eyes.
  const std::array phases{open, blink, blink, blink, blink / 2, blink / 2};
  while (true) {
    for (const float seconds : phases) {
      co_await Seconds(seconds);
      // Passing the flag itself flips the eyes: shut ones are shown, and open ones hidden.
      ShowEyes(areEyesShut);
    }
  }
}

void EyesBlinking::OnDisabled() {
  StopAllRoutines();
  // The routine may have been stopped in the middle of a blink, which would leave the eyes off.
  if (areEyesShut) ShowEyes(true);
}

void EyesBlinking::ShowEyes(bool show) {
  areEyesShut = !show;
  for (const auto& eye : {eye_1, eye_2}) {
    if (eye) eye->SetActive(show);
  }
}

void ShineDistributionAnimation::Describe(Type<ShineDistributionAnimation>& type) {
  using Self = ShineDistributionAnimation;
  type.Field("srs", &Self::srs).Field("animationDuration", &Self::animationDuration);
  type.Field("OnAnimationFinished", &Self::OnAnimationFinished).Field("animationSound", &Self::animationSound);
  type.Handler("PlayAnimation", [](Self& self) { self.PlayAnimation(); });
  type.AfterLoad([](Self& self) {
    if (!self.srs) self.srs = self.node->Get<SpriteRenderer>();
    Require(bool(self.srs), "it needs a picture to shine on");
  });
}
REGISTER_COMPONENT(ShineDistributionAnimation);

void ShineDistributionAnimation::PlayAnimation() {
  SoundManager::PlaySound(animationSound);
  if (srs->material.GetShader() != Shader::Shine) srs->material = Shader::Shine;
  const Tween sweep = tween::MaterialValue(srs, "_P", 1, animationDuration).Ease(Ease::Linear);
  sweep.OnComplete(this, [this] { OnAnimationFinished.Invoke(); });
}

void ShineDistributionAnimation::PlayAnimation(Action OnComplete) {
  // Listeners add up: after two calls with a callback, the end of the second sweep calls both.
  OnAnimationFinished.Add(std::move(OnComplete));
  PlayAnimation();
}

}  // namespace location
