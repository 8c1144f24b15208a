/*
 * Animates one star: SetUp makes it transparent at its starting place, ShowUp fades it in as it
 * drops, and its landing plays the sound and sets off the ripple. SetUp has to come before ShowUp,
 * because it calls Init, which finds the Rect that ShowUp moves.
 */
#include "game/dialogs/rate_star.h"

#include "core/sound/sound_manager.h"

namespace game {

void RateStar::Describe(Type<RateStar>& type) {
  type.Required("topStar", &RateStar::topStar).Required("topStarPulse", &RateStar::topStarPulse);
  type.Field("landSound", &RateStar::landSound);
}
REGISTER_COMPONENT(RateStar);

void RateStar::Init() {
  if (std::exchange(isInit, true)) return;
  topStarRT = topStar->node->Get<Rect>();
  // Recorded once, before any drop, since a later reading could give the landing place instead.
  originTopPos = topStarRT->AnchoredPosition();
}

void RateStar::SetUp() {
  Init();
  tween::Kill(topStar->node);
  tween::Kill(topStar);
  topStarRT->SetAnchoredPosition(originTopPos);
  topStar->color = kWhite.WithAlpha(0);
  ResetPulse();
  topStarPulse->SetEnabled(false);
}

void RateStar::ShowUp(float delay, bool loopPulse) {
  const auto land = [this, loopPulse] {
    SoundManager::PlaySound(landSound);
    topStarPulse->SetEnabled(true);
    const Tween pulse = Pulse(0, 0.8f);
    if (loopPulse) pulse.OnComplete(this, &RateStar::StartPulsing);
  };
  tween::Fade(topStar, 1, 0.35f).Delay(delay);
  // With a delay of 0.2 the star is opaque at 0.55 seconds and lands at 0.8.
  tween::AnchoredMove(topStarRT, {0, 0}, 0.6f).Ease(Ease::InCubic).Delay(delay).OnComplete(this, land);
}

void RateStar::StartPulsing() {
  // A pulse ends enlarged and transparent, so the next must start from a reset.
  ResetPulse();
  Pulse(0.35f, 1.2f).OnComplete(this, &RateStar::StartPulsing);
}

void RateStar::ResetPulse() {
  tween::Kill(topStarPulse->node);
  tween::Kill(topStarPulse);
  topStarPulse->color = kWhite;
  topStarPulse->node->SetLocalScale(1);
}

Tween RateStar::Pulse(float delay, float seconds) {
  tween::Fade(topStarPulse, 0, seconds).Delay(delay);
  // Fade and scale share delay and length, so the end of the returned tween marks the end of both.
  return tween::Scale(topStarPulse->node, 1.6f, seconds).Delay(delay);
}

}  // namespace game
