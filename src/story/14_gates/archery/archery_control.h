#pragma once

#include "location/mini_game/mini_game.h"
#include "story/14_gates/archery/archery_targets.h"
#include "story/14_gates/archery/bow_aim_control.h"
#include "story/14_gates/archery/bow_and_arrow_control.h"

namespace story::gates {

class LocGates;

/// The archery on the hill: the marker is pressed to draw, dragged to aim and let go to shoot. The apple is won
/// once each of its marks is shown; misses cost nothing, and the bow reloads for as long as it takes.
class ArcheryControl : public Behaviour {
 public:
  static void Describe(Type<ArcheryControl>& type);

  bool IsWon() const { return isWon; }
  bool IsDrawn() const { return isDrawn; }
  bool IsReloading() const { return isReloading; }

  /// The game has no lives.
  static constexpr int ArcherLivesAmount = 3;

  Ref<LocGates> _loc;
  Ref<MiniGame> miniGame;
  Ref<AppleTarget> appleTarget;
  Ref<BowAndArrowControl> bowAndArrowControl;
  Ref<BowAimControl> bowAimControl;
  Ref<ArcherTargetsController> archerTargetsController;
  AudioClip winSound;
  /// The frame's buttons, which the drawn bow hides.
  std::vector<Ref<Node>> frameButtons;
  Event<> OnMinigameComplete;

 private:
  void OnFirstFrame() override;
  void OnDisabled() override;
  Routine Start();
  void EnableInteraction(bool enable);
  void ShowFrameButtons(bool show);
  void Draw();
  void Release(Vec2 point);
  void Hit(Vec2 point);
  /// What a hit does to its target, without what follows it.
  void Strike(Vec2 point);
  void Reload();
  void Win();
  void Restart();
  Routine Skip();
  Routine SkipShot(Vec2 aim);

  bool isStarted = false;
  bool isDrawn = false;
  bool isReloading = false;
  bool isSkipping = false;
  bool isWon = false;
  std::vector<Ref<Node>> hiddenButtons;
};

}  // namespace story::gates
