/*
 * Runs the coin reward from start to finish: StartShowFX prepares the labels and launches Play,
 * which awaits the icon's rise, the player's tap and the flight in turn, then reports the end and
 * destroys the node. OnHintAdded is given running totals, from zero up to the whole amount, so a
 * listener can set a value instead of adding up steps. The landing place is chosen before anything
 * moves.
 */
#include "game/effects/collect_hint_fx.h"

#include "core/sound/sound_manager.h"
#include "engine/ui/ui_tweens.h"

namespace game {
namespace {

constexpr int kMostIcons = 13;
constexpr float kFlightSeconds = 1.4f;
constexpr float kSecondsBetweenIcons = 0.1f;
/// In world units.
constexpr float kRiseFrom = -5;

/// How much of the amount has landed with the icon of that index.
int LandedWith(int icon, int count) {
  // With fewer than thirteen there is an icon for each unit: of 5, icon 0 brings the total to 1
  // and icon 4 to 5. A count of 0 still flies one icon, and the minimum keeps its total at 0.
  if (count < kMostIcons) return std::min(icon + 1, count);
  // Dividing by 12 lets the last icon, index 12, complete the amount: of 100, icon 0 has landed 0,
  // icon 6 has 50 and icon 12 has 100. The product is taken in 64 bits because twelve times a
  // large count would overflow an int.
  return static_cast<int>(int64_t{icon} * count / (kMostIcons - 1));
}

}  // namespace

void CollectHintFX::Describe(Type<CollectHintFX>& type) {
  type.Inject(&CollectHintFX::Construct);
  type.Required("canvasBlocker", &CollectHintFX::canvasBlocker)
      .Required("darkBg", &CollectHintFX::darkBg)
      .Required("rays", &CollectHintFX::rays)
      .Required("hintSR", &CollectHintFX::hintSR)
      .Required("coinsIconMoveTarget", &CollectHintFX::coinsIconMoveTarget)
      .Required("ownCounter", &CollectHintFX::ownCounter)
      .Required("resourceCountText", &CollectHintFX::resourceCountText)
      .Required("tapText", &CollectHintFX::tapText)
      .Required("particles", &CollectHintFX::particles)
      .Field("appearSound", &CollectHintFX::appearSound)
      .Field("collectCoinsSound", &CollectHintFX::collectCoinsSound)
      .Field("landSound", &CollectHintFX::landSound)
      .Field("scaleHintCurve", &CollectHintFX::scaleHintCurve)
      .Field("darkBgTransparency", &CollectHintFX::darkBgTransparency);
  type.Bool("canClick", &CollectHintFX::canClick);
}
REGISTER_COMPONENT(CollectHintFX);

void CollectHintFX::StartShowFX(int addedHintsCount, ResourceType, Callback<int, int> onHintAdded,
                                Action onFXFinished) {
  OnHintAdded = std::move(onHintAdded);
  OnFXFinished = std::move(onFXFinished);
  node->SetActive(true);
  AimAtCounter();

  resourceCountText->SetText(fmt::format("+{}", addedHintsCount));
  resourceCountText->SetAlpha(0);
  // Copied after the alpha was set to 0, so this text starts out invisible as well.
  tapText->color = resourceCountText->color;
  OnHintAdded(addedHintsCount, 0);
  StartRoutine(Play(addedHintsCount));
}

void CollectHintFX::AimAtCounter() {
  if (_targetsContainer && _targetsContainer->IsRunning()) {
    coinsIconMoveTarget->node->SetPosition(Vec2(_targetsContainer->CoinTarget()->Position()));
  } else {
    ownCounter->node->SetActive(true);
    tween::Fade(ownCounter, 1, TEX_FADE_DURATION).From(0);
  }
}

Routine CollectHintFX::Play(int count) {
  co_await RaiseIcon();
  co_await WaitForTap();

  SoundManager::PlaySound(collectCoinsSound);
  // Has to come before the fades below: the endless swings, and a fade-in that is still running,
  // would otherwise work against them.
  StopTexts();
  tween::Fade(darkBg, 0, 0.7f).Delay(0.7f);
  tween::Fade(rays, 0, TEX_FADE_DURATION);
  tween::Fade(resourceCountText, 0, TEX_FADE_DURATION);
  tween::Fade(tapText, 0, TEX_FADE_DURATION);
  particles->rate = 140;
  co_await FlyIn(count);

  canvasBlocker->SetActive(false);
  particles->Stop();
  tween::Fade(ownCounter, 0, particles->LongestLife()).Ease(Ease::InExpo);
  // Gives the last particles time to die out before the node goes.
  co_await Seconds(particles->LongestLife());
  OnFXFinished();
  co_await NextFrame();
  node->Destroy();
}

Routine CollectHintFX::RaiseIcon() {
  SoundManager::PlaySound(appearSound);
  hintSR->sprite = coinsIconMoveTarget->sprite;
  darkBg->color = Color{0, 0, 0, 0};
  tween::Fade(darkBg, darkBgTransparency, 0.4f);
  tween::Fade(rays, 1, ICON_MOVE_UP_DURATION).From(0).Ease(Ease::InQuad);
  // The authored height is where the icon comes to rest, so it is read before the tween moves the
  // icon down to its start.
  const float restHeight = hintSR->node->Position().y;
  co_await tween::MoveY(hintSR->node, restHeight, ICON_MOVE_UP_DURATION).From(kRiseFrom).Ease(Ease::OutBack, 1.2f);
  co_await NextFrame();
}

Routine CollectHintFX::WaitForTap() {
  tween::Fade(resourceCountText, 1, TEX_FADE_DURATION);
  for (const auto& text : {resourceCountText, tapText}) {
    tween::Scale(text->node, text->node->LocalScale().x * 1.1f, 0.65f)
        .Ease(Ease::Linear)
        .Loops(Tween::kForever, LoopType::Yoyo);
  }
  // Presses during this pause do not count, since the wait for one begins only afterwards.
  co_await Seconds(0.3);
  tween::Fade(tapText, 1, TEX_FADE_DURATION);
  canClick = true;
  co_await Until(Input::WasPointerPressed);
  canClick = false;
}

void CollectHintFX::StopTexts() {
  for (const auto& text : {resourceCountText, tapText}) {
    // Two kills for each text, because the fades run on the label and the swings on its node.
    tween::Kill(text);
    tween::Kill(text->node);
  }
}

Routine CollectHintFX::FlyIn(int count) {
  const int icons = std::clamp(count, 1, kMostIcons);
  for (int i = 0; i < icons; ++i) {
    // The original flies first and the rest are copies of it. The loop never waits, so all copies
    // are made in one go and only the delays stagger their flights.
    const Ref<Image> coin = i == 0 ? hintSR : CopyIcon();
    const auto land = [=, this] {
      OnHintAdded(count, LandedWith(i, count));
      FadeAway(coin);
    };
    Fly(coin, kSecondsBetweenIcons * static_cast<float>(i), {this, land});
  }
  // Lasts until the last icon is in: 13 icons take 0.1 * 12 + 1.4 = 2.6 seconds.
  co_await Seconds(kSecondsBetweenIcons * static_cast<float>(icons - 1) + kFlightSeconds);
  // Reports the full amount once more, so the total is right even if the last landing has not been
  // reported yet.
  OnHintAdded(count, count);
}

Ref<Image> CollectHintFX::CopyIcon() const {
  const Ref<Node> copy = Clone(hintSR->node, hintSR->node->Parent());
  if (!copy->Children().empty()) copy->Children().front()->Destroy();
  const Ref<Image> image = copy->Get<Image>();
  image->sprite = hintSR->sprite;
  // A copy lies over the original until its turn, so it stays invisible until Fly fades it in
  // after the same delay.
  image->SetAlpha(0);
  return image;
}

void CollectHintFX::Fly(Ref<Image> coin, float delay, Action onLanded) {
  const Node& target = *coinsIconMoveTarget->node;
  const Vec3 from = coin->node->Position(), to = target.Position();
  const float rise = to.y - from.y;
  const std::vector<Vec3> curve{to, {from.x - 1.2f, 0.3f * rise, 0}, {from.x - 0.7f, 0.7f * rise, 0}};

  tween::Path(coin->node, curve, kFlightSeconds, PathType::Bezier).Ease(Ease::InOutSine).Delay(delay);
  tween::Fade(coin, 1, 0.035f).Delay(delay);
  // Shares its delay and length with the path, so its completion also marks the coin's arrival.
  tween::Scale(coin->node, target.LocalScale(), kFlightSeconds)
      .Ease(scaleHintCurve)
      .Delay(delay)
      .OnComplete(std::move(onLanded));
}

void CollectHintFX::FadeAway(Ref<Image> coin) {
  SoundManager::PlaySound(landSound);
  tween::Fade(coin, 0, 0.4f).OnComplete(this, [icon = coin->node] {
    // The sparkle outlasts its coin.
    if (!icon->Children().empty()) Ref(icon->Children().front())->SetParent(icon->Parent());
    icon->SetActive(false);
  });
}

}  // namespace game
