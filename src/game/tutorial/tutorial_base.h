#pragma once

#include "game/tutorial/hand_animations.h"
#include "story/00_tutorial/tut_item_glow.h"

namespace game {

class TutorialManager;

/// Empty entries are skipped.
using Glows = std::vector<Ref<story::tutorial::TutItemGlow>>;
using HandAnimationPtr = std::unique_ptr<IHandAnimation>;

/// The heart of every guided step: a glow first, and for a player who hesitates the hand in a darkened scene.
class TutorialBase {
 public:
  explicit TutorialBase(TutorialManager& tm) : tm(tm) {}

  /// Ends when the condition no longer holds.
  Routine ShowTutorial(Predicate waitingWhileCondition, HandAnimationPtr handAnimation, Glows items);

 private:
  TutorialManager& tm;
};

}  // namespace game
