/*
 * Turns closed dirt into open dirt with a pin in it when the pole is dragged there. Creation sets
 * the alphas for the undug state; the drag then plays one sequence on the pole, whose closing
 * callback cross-fades the three sprites and raises OnDugUp.
 */
#include "story/03_robbery/clover_pin_controller.h"

namespace story::robbery {

void CloverPinController::Describe(Type<CloverPinController>& type) {
  using Self = CloverPinController;
  type.Required("dirtClosedSR", &Self::dirtClosedSR).Required("dirtOpenedSR", &Self::dirtOpenedSR);
  type.Required("cloverPinSR", &Self::cloverPinSR).Required("dirtAnim", &Self::dirtAnim);
  type.Required("poleAnim", &Self::poleAnim).Field("poleSoundInfo", &Self::poleSoundInfo);
  type.Field("OnDugUp", &Self::OnDugUp).Handler("OnPoleDrag", &Self::OnPoleDrag);
}
REGISTER_COMPONENT(CloverPinController);

void CloverPinController::OnCreated() {
  dirtClosedSR->color = dirtClosedSR->color.WithAlpha(1);
  dirtOpenedSR->color = dirtOpenedSR->color.WithAlpha(0);
  cloverPinSR->color = cloverPinSR->color.WithAlpha(0);
}

// Tweens, which go on when the street is left: the pin is never left half dug.
void CloverPinController::OnPoleDrag() {
  SoundManager::PlaySound(poleSoundInfo);
  dirtAnim->SetActive(true);
  const Vec3 from = poleAnim->LocalPosition();
  // The callback comes about a second in: 0.2 s for the first move, then four passes of 0.2 s
  // each.
  tween::Sequence(poleAnim)
      .Append(tween::LocalMove(poleAnim, from - Vec3(0.06f), 0.2f))
      .Append(tween::LocalMove(poleAnim, Vec3(0.1f), 0.2f).Loops(4, LoopType::Yoyo))
      .AppendCallback(this, [this] {
        // The fades are only started here, so OnDugUp goes out while they still have half a second
        // to run.
        tween::Fade(dirtClosedSR, 0, kFadeSeconds);
        tween::Fade(dirtOpenedSR, 1, kFadeSeconds);
        tween::Fade(cloverPinSR, 1, kFadeSeconds);
        dirtAnim->SetActive(false);
        OnDugUp.Invoke();
      });
}

}  // namespace story::robbery
