#pragma once

#include "location/clue/item_clue.h"

namespace story::dinner_with_friends {

using namespace location;

/// Phil comes in late, remembers nothing, and leaves blue footprints on his way out.
class ItemClue_DinnerWithFriends : public ItemClue {
 public:
  static void Describe(Type<ItemClue_DinnerWithFriends>& type);

  void Initialize(Ref<Location> owner) override;

 private:
  static constexpr const char* WalkAnim = "Walking";
  static constexpr const char* IdleAnim = "Idle";

  Routine HandleActivation(bool isStartedInClueSubloc, bool isStartedInClueScreen, float waitForActivation) override;
  Tween WalkTo(Vec2 place);

  Ref<Rig> fillAnim;
  Ref<NarrativeCloud> fillNarrative;
  /// Local positions: where Phil stops, and where he comes from.
  Vec2 fillCluePos{0};
  Vec2 fillStartPos{0};
  /// Seconds of each walk.
  float moveDur = 2;
  Ref<SpriteRenderer> footprints;
  SoundInfo clueBgMusic;
  SoundInfo stepsSound;
};

}  // namespace story::dinner_with_friends
