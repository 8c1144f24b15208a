#pragma once

#include "core/sound/sound_info.h"
#include "game/game_base.h"

namespace game {

/// A star that drops into its place and sends out a ripple.
class RateStar : public Behaviour {
 public:
  static void Describe(Type<RateStar>& type);

  void Init();
  /// Unseen, at the top of its drop.
  void SetUp();
  void ShowUp(float delay, bool loopPulse);
  /// For as long as it exists.
  void StartPulsing();

  /// Drops from where the scene puts it to the anchored position zero.
  Ref<Image> topStar;
  Ref<Image> topStarPulse;
  SoundInfo landSound;

 private:
  void ResetPulse();
  /// Swells and fades.
  Tween Pulse(float delay, float seconds);

  Ref<Rect> topStarRT;
  Vec2 originTopPos{0};
  bool isInit = false;
};

}  // namespace game
