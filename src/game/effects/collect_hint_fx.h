#pragma once

#include "core/config/names.h"
#include "core/sound/sound_info.h"
#include "engine/draw/particles.h"
#include "engine/text/label.h"
#include "game/effects/collect_fx_target_positions.h"

namespace game {

/// A large coin rises over the darkened screen and waits for a tap; then it and its like fly into the counter.
/// It plays once, and destroys itself.
class CollectHintFX : public Behaviour {
 public:
  static constexpr const char* BURN_FX_PROP = "_T";
  static constexpr float TEX_FADE_DURATION = 0.7f;
  static constexpr float ICON_MOVE_UP_DURATION = 1.5f;

  static void Describe(Type<CollectHintFX>& type);
  void Construct(TopUIPanelCollectFXTargetPositions& targetsContainer) { _targetsContainer = targetsContainer; }

  /// `onHintAdded` is given the whole amount and how much of it has landed.
  void StartShowFX(int addedHintsCount, ResourceType resourceType, Callback<int, int> onHintAdded, Action onFXFinished);

  /// Whether it is waiting for its tap.
  bool canClick = false;

 private:
  void AimAtCounter();
  Routine Play(int count);
  Routine RaiseIcon();
  Routine WaitForTap();
  Routine FlyIn(int count);
  Ref<Image> CopyIcon() const;
  void Fly(Ref<Image> coin, float delay, Action onLanded);
  void FadeAway(Ref<Image> coin);
  void StopTexts();

  Ref<Node> canvasBlocker;
  Ref<Image> darkBg;
  /// Shines behind the icon until the tap.
  Ref<Image> rays;
  /// Its first child, the sparkle, follows it and no copy.
  Ref<Image> hintSR;
  /// Never seen: it gives the coins their picture, and the place and scale at which they land.
  Ref<Image> coinsIconMoveTarget;
  /// Stands in for the top bar's counter in the menus, which have none.
  Ref<Group> ownCounter;
  Ref<Label> resourceCountText, tapText;
  SoundInfo appearSound, collectCoinsSound, landSound;
  Ref<Particles> particles;
  Curve scaleHintCurve;
  float darkBgTransparency = 0.75f;

  Ref<TopUIPanelCollectFXTargetPositions> _targetsContainer;
  Callback<int, int> OnHintAdded;
  Action OnFXFinished;
};

}  // namespace game
