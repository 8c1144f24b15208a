/*
 * Plays the steps of lifting the print: brush dipped, print dusted, tape pulled, card swiped. Each
 * step is a handler of its own that keeps no record of the others, so the scene has to call them
 * in that order. They switch nodes and sprites on at once and leave the motion to tweens, whose
 * completion callbacks hide the animated objects or hand over to the draggable ones. A tap on the
 * print without the kit leads to a monolog instead.
 */
#include "story/03_robbery/fingerprint_controller.h"

#include "location/location.h"
#include "story/03_robbery/text_data_robbery.h"

namespace story::robbery {
namespace {

// Has to stay odd for the dip: a yoyo of five passes ends at its far point, where the completion
// callback also puts the brush. An even count would end at the start, and the brush would jump.
constexpr int kBrushShakes = 5;

}  // namespace

void FingerprintController::Describe(Type<FingerprintController>& type) {
  using Self = FingerprintController;
  type.Inject(&Self::Construct);
  type.Required("_kit", &Self::_kit).Required("brushDrag", &Self::brushDrag);
  type.Required("brushSR", &Self::brushSR).Required("dustSR", &Self::dustSR);
  type.Required("fingerprintSR", &Self::fingerprintSR).Required("brushAnimTR", &Self::brushAnimTR);
  type.Required("tapeAnim", &Self::tapeAnim).Required("cardstockSwipe", &Self::cardstockSwipe);
  type.Required("tapePart", &Self::tapePart).Required("cardstockDrag", &Self::cardstockDrag);
  type.Field("brushInJarSoundInfo", &Self::brushInJarSoundInfo).Field("tapeSoundInfo", &Self::tapeSoundInfo);
  type.Field("brushOnFingerprintSoundInfo", &Self::brushOnFingerprintSoundInfo);

  type.Handler("OnBrushDragIntoDust", &Self::OnBrushDragIntoDust);
  type.Handler("OnBrushDragToFingerprint", &Self::OnBrushDragToFingerprint);
  type.Handler("OnTapeDrag", &Self::OnTapeDrag).Handler("OnCardstockSwipe", &Self::OnCardstockSwipe);
  type.Handler("OnFingerprintClickWitoutKit", &Self::OnFingerprintClickWitoutKit);
  type.Handler("SetFingerPrintCollectedState", &Self::SetFingerPrintCollectedState);
}
REGISTER_COMPONENT(FingerprintController);

void FingerprintController::OnBrushDragIntoDust() {
  SoundManager::PlaySound(brushInJarSoundInfo);
  tween::Fade(brushSR, 1, 1).From(0);
  brushDrag->node->SetActive(true);
  // Tweens, not a routine: the brush must come out of the jar even if the close-up is shut meanwhile.
  const Vec3 from = brushDrag->node->LocalPosition();
  const Vec3 to = from + Vec3(-0.1f, -0.5f, 0);
  tween::LocalMove(brushDrag->node, to, 0.25f).Loops(kBrushShakes, LoopType::Yoyo).OnComplete(this, [this, to] {
    brushDrag->node->SetLocalPosition(to);
    // Called after the position is set and before dragging is allowed, so the brush is already at
    // its resting place.
    brushDrag->InitOriginTransform();
    brushDrag->EnableInteraction(true);
  });
}

void FingerprintController::OnBrushDragToFingerprint() {
  SoundManager::PlaySound(brushOnFingerprintSoundInfo);
  fingerprintSR->SetEnabled(true);
  // The fades last as long as the strokes: 0.15 s for the first move plus five passes of 0.2 s
  // make 1.15 s.
  tween::Fade(dustSR, 1, 1.15f).From(0);
  tween::Fade(fingerprintSR, 1, 1.15f).From(0);
  brushAnimTR->SetActive(true);
  brushAnimTR->SetLocalPosition(Vec3(0));
  tween::Sequence(brushAnimTR)
      .Append(tween::LocalMove(brushAnimTR, Vec3(-1.2f, -0.1f, 0), 0.15f))
      .Append(tween::LocalMove(brushAnimTR, Vec3(0.6f, 0.1f, 0), 0.2f).Loops(kBrushShakes, LoopType::Yoyo))
      .OnComplete(this, [this] { brushAnimTR->SetActive(false); });
}

void FingerprintController::OnTapeDrag() {
  SoundManager::PlaySound(tapeSoundInfo);
  tapeAnim->SetActive(true);
  tapePart->SetActive(true);
  fingerprintSR->node->SetActive(false);
  tween::LocalMoveY(tapeAnim, tapeAnim->LocalPosition().y - 1.15f, 1).Ease(Ease::OutSine).OnComplete(this, [this] {
    tapeAnim->SetActive(false);
  });
}

void FingerprintController::OnCardstockSwipe() {
  cardstockSwipe->SetActive(true);
  // Only x and y come from the card at the landing place; the jumping one keeps its own z, and so
  // its depth.
  tween::Jump(cardstockSwipe, Vec3(Vec2(cardstockDrag->node->Position()), cardstockSwipe->Position().z), 2, 1, 0.6f)
      .Ease(Ease::OutSine)
      .OnComplete(this, [this] {
        cardstockSwipe->SetActive(false);
        cardstockDrag->SetEnabled(true);
      });
}

void FingerprintController::OnFingerprintClickWitoutKit() {
  if (_kit->IsActive()) return;
  const auto& lines = node->GetInParents<Location>()->LocText<TextData_Robbery>().FingerprintClickTexts;
  _provider->ShowMonolog(LocationTextExtensions::ConvertToNarrative(lines.at(_textIndex)));
  // Flips between 0 and 1, so the list of texts needs at least two entries.
  _textIndex = 1 - _textIndex;
}

// Writes the end values of the dusting fades directly, with no tween and no sound.
void FingerprintController::SetFingerPrintCollectedState() {
  dustSR->color = dustSR->color.WithAlpha(1);
  fingerprintSR->SetEnabled(true);
  fingerprintSR->color = fingerprintSR->color.WithAlpha(1);
}

}  // namespace story::robbery
