/*
 * Plays what is seen and heard when a mini-game is won, and calls back at the end. The overload
 * with a callback stores it, plays the sound and then calls the virtual overload, which a kind
 * overrides with its own motion. The controller forwards to whichever animation a scene has given
 * it.
 */
#include "location/mini_game/mini_game_win_animation.h"

namespace location {

void MiniGameWinAnimation::Describe(Type<MiniGameWinAnimation>& type) {
  type.Field("OnAnimationFinished", &MiniGameWinAnimation::OnAnimationFinished);
  type.Field("animationSound", &MiniGameWinAnimation::animationSound)
      .Field("duration", &MiniGameWinAnimation::duration);
  // Goes through the overload with a callback, as the plain one would leave out the sound and
  // OnAnimationFinished.
  type.Handler("PlayWinAnimation", [](MiniGameWinAnimation& self) { self.PlayWinAnimation({}); });
}
REGISTER_COMPONENT(MiniGameWinAnimation);

void MiniGameWinAnimation::PlayWinAnimation() {
  tween::Wait(this, duration).OnComplete(this, [this] { OnAnimationComplete.Invoke(); });
}

void MiniGameWinAnimation::PlayWinAnimation(Action onComplete) {
  OnAnimationComplete.Add(std::move(onComplete));
  // Chained here, so a kind has to raise only OnAnimationComplete.
  OnAnimationComplete.Add(this, [this] { OnAnimationFinished.Invoke(); });
  SoundManager::PlaySound(animationSound, 1);
  PlayWinAnimation();
}

void MiniGameShineDistributionAnimation::Describe(Type<MiniGameShineDistributionAnimation>& type) {
  using Self = MiniGameShineDistributionAnimation;
  type.Base<MiniGameWinAnimation>().Field("srs", &Self::srs).Field("animationDuration", &Self::animationDuration);
  type.AfterLoad([](Self& self) {
    if (!self.srs) self.Initialize();
    Require(bool(self.srs), "it needs a picture to shine on");
  });
}
REGISTER_COMPONENT(MiniGameShineDistributionAnimation);

void MiniGameShineDistributionAnimation::PlayWinAnimation() {
  // A material that already shines is kept as it is.
  if (srs->material.GetShader() != Shader::Shine) srs->material = Shader::Shine;
  // Starts from 0 at each play, and lasts `animationDuration`, not the base's `duration`.
  const Tween sweep = tween::MaterialValue(srs, "_P", 1, animationDuration).From(0).Ease(Ease::Linear);
  sweep.OnComplete(this, [this] { OnAnimationComplete.Invoke(); });
}

void MiniGameWinAnimationController::Describe(Type<MiniGameWinAnimationController>& type) {
  using Self = MiniGameWinAnimationController;
  type.Field("AnimationToPlay", &Self::AnimationToPlay).Field("animationSound", &Self::animationSound);
  type.Handler("PlayWinAnimation", [](Self& self) { self.PlayWinAnimation(); });
}
REGISTER_COMPONENT(MiniGameWinAnimationController);

void MiniGameWinAnimationController::PlayWinAnimation(Action OnAnimationComplete) {
  // Returns before the controller's own sound, so without an animation nothing is heard.
  if (!AnimationToPlay) return OnAnimationComplete();
  AnimationToPlay->PlayWinAnimation(std::move(OnAnimationComplete));
  SoundManager::PlaySound(animationSound, 1);
}

}  // namespace location
