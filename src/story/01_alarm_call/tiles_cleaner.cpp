/*
 * Cleans the tiles in two stages, each a chain of tweens linked by their completion.
 * OnLiquidPlaced tilts the liquid and leads to Spray, which brings up the foam. OnTowelPlaced
 * fades foam and dirt while the towel moves into place, and Scrub then wipes and frees the drawing
 * for a tap.
 */
#include "story/01_alarm_call/tiles_cleaner.h"

namespace story::alarm_call {
namespace {

constexpr float kAimDegrees = -15, kAimSeconds = 0.3f, kSpraySeconds = 0.8f;
constexpr float kDirtFadeSeconds = 1.5f, kStrokeSeconds = 0.2f;
constexpr int kStrokes = 4;
/// In the world.
constexpr Vec3 kStrokeStart{-0.3f, 1.5f, 0}, kStrokeEnd{0.4f, 1.5f, 0};

}  // namespace

void TilesCleaner::Describe(Type<TilesCleaner>& type) {
  using Self = TilesCleaner;
  type.Required("_dirtSR", &Self::_dirtSR).Required("_foamSR", &Self::_foamSR);
  type.Required("_liquidAnim", &Self::_liquidAnim).Required("_towelTr", &Self::_towelTr);
  type.Required("_findableDrawing", &Self::_findableDrawing);
  type.Field("_spraySoundInfo", &Self::_spraySoundInfo).Field("_towelSoundInfo", &Self::_towelSoundInfo);
  type.Handler("OnLiquidPlaced", &Self::OnLiquidPlaced).Handler("OnTowelPlaced", &Self::OnTowelPlaced);
}
REGISTER_COMPONENT(TilesCleaner);

void TilesCleaner::OnLiquidPlaced() {
  _liquidAnim->SetActive(true);
  tween::RotateZ(_liquidAnim, kAimDegrees, kAimSeconds).OnComplete(this, &TilesCleaner::Spray);
}

void TilesCleaner::Spray() {
  SoundManager::PlaySound(_spraySoundInfo);
  // Made clear before the node is switched on, or the foam would show at its old alpha for a
  // moment.
  _foamSR->color = kWhite.WithAlpha(0);
  _foamSR->node->SetActive(true);
  tween::Fade(_foamSR, 1, kSpraySeconds);
  tween::Scale(_foamSR->node, 1, kSpraySeconds).From(0);
  // The liquid turns back upright while the foam grows, and is hidden once both are done.
  tween::RotateZ(_liquidAnim, 0, kSpraySeconds).OnComplete(this, [this] { _liquidAnim->SetActive(false); });
}

void TilesCleaner::OnTowelPlaced() {
  tween::Fade(_foamSR, 0, kDirtFadeSeconds);
  tween::Fade(_dirtSR, 0, kDirtFadeSeconds);
  tween::Move(_towelTr, kStrokeStart, kStrokeSeconds).OnComplete(this, &TilesCleaner::Scrub);
}

void TilesCleaner::Scrub() {
  // The callback below keeps a copy of this handle, as the local is gone by the time the strokes
  // end.
  const AudioHandle scrubbing = SoundManager::PlaySound(_towelSoundInfo);
  tween::Move(_towelTr, kStrokeEnd, kStrokeSeconds).Loops(kStrokes, LoopType::Yoyo).OnComplete(this, [this, scrubbing] {
    scrubbing.Stop();
    _towelTr->SetActive(false);
    _findableDrawing->EnableInteraction(true);
  });
}

}  // namespace story::alarm_call
