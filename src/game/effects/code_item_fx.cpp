/*
 * Plays the reveal of a found code: a copy starts over the original, at its width and angle, and
 * grows to the place and scale it was authored with. showFX prepares the scene and starts Play,
 * which grows the copy, sets it pulsing without end and then calls the caller's action.
 */
#include "game/effects/code_item_fx.h"

#include "core/sound/sound_manager.h"

namespace game {
namespace {

constexpr float kGrowSeconds = 2.4f;
constexpr float kKindleSeconds = 0.72f;
constexpr float kPulseSeconds = 0.6f;
/// Brings the click catcher in front of the whole location.
constexpr Vec3 kTowardsViewer{0, 0, -29};

float WidthOf(const SpriteRenderer& picture) { return picture.LocalBounds().Size().x * picture.node->WorldScale().x; }

}  // namespace

void CodeItemFX::Describe(Type<CodeItemFX>& type) {
  type.Required("originCI", &CodeItemFX::originCI)
      .Required("codeItemTr", &CodeItemFX::codeItemTr)
      .Required("darkBg", &CodeItemFX::darkBg)
      .Required("clickCatcher", &CodeItemFX::clickCatcher)
      .Field("darkBgTransparency", &CodeItemFX::darkBgTransparency)
      .Field("objectToDisable", &CodeItemFX::objectToDisable)
      .Field("showEffectSound", &CodeItemFX::showEffectSound);
  type.Handler("clicked", &CodeItemFX::clicked);
}
REGISTER_COMPONENT(CodeItemFX);

void CodeItemFX::showFX(Action finished) {
  onFXFinished = std::move(finished);
  node->SetActive(true);
  clickCatcher->node->SetActive(false);
  clickCatcher->node->SetPosition(clickCatcher->node->Position() + kTowardsViewer);
  for (const auto& object : objectToDisable) object->SetActive(false);
  SoundManager::PlaySound(showEffectSound);
  StartRoutine(Play());
}

Routine CodeItemFX::Play() {
  const Ref<Node> copy = codeItemTr->node, original = originCI->node;
  original->SetParent(copy->Parent());
  original->SetActive(false);

  // The copy's authored transform is the goal of the tweens, so it must be read before the lines
  // below overwrite it.
  const Vec2 fullScale = copy->LocalScale();
  const Vec3 place = copy->LocalPosition();
  // Both widths are in world units. If the original is 1 wide and the copy 4, the copy starts at a
  // quarter of its full scale.
  copy->SetLocalScale(fullScale * WidthOf(*originCI) / WidthOf(*codeItemTr));
  copy->SetPosition(original->Position());
  copy->SetAngle(original->Angle());

  darkBg->color = Color{0, 0, 0, 0};
  tween::Fade(darkBg, darkBgTransparency, kKindleSeconds);
  tween::MaterialValue(codeItemTr, BURN_FX_PROP, 1, kKindleSeconds).From(0);
  tween::LocalMove(copy, place, kGrowSeconds).Ease(Ease::OutSine);
  tween::RotateZ(copy, 0, kGrowSeconds);
  // The move and the turn last as long as the scaling, so waiting for this one covers all three.
  co_await tween::Scale(copy, fullScale, kGrowSeconds);
  co_await NextFrame();

  const auto pulse = [](const Tween& swing) { swing.Ease(Ease::Linear).Loops(Tween::kForever, LoopType::Yoyo); };
  pulse(tween::MaterialValue(codeItemTr, BURN_FX_PROP, 0.6f, kPulseSeconds));
  pulse(tween::Scale(copy, fullScale * 0.94f, kPulseSeconds));
  clickCatcher->node->SetActive(true);
  co_await Seconds(2.3);
  onFXFinished();
}

}  // namespace game
