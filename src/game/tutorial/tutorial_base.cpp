/*
 * Runs one guided step in two phases: glowing items during a delay, then, for as long as the
 * condition holds, the hand animation over a darkened scene.
 */
#include "game/tutorial/tutorial_base.h"

#include "game/tutorial/tutorial_manager.h"
#include "game/utils/timed_waits.h"

namespace game {

Routine TutorialBase::ShowTutorial(Predicate waitingWhileCondition, HandAnimationPtr handAnimation, Glows items) {
  std::erase_if(items, [](const auto& glow) { return !glow; });

  handAnimation->StopAnimation();
  for (const auto& glow : items) glow->HighlightAtOrigin();
  co_await WaitForMinOfSecondsOrWhile(tm.CurrentDelayBeforeHandAnim(), waitingWhileCondition);

  // The wait ends on either cause, so the condition is asked again; a quick action skips this
  // phase.
  if (waitingWhileCondition()) {
    handAnimation->CreateAnimation();
    for (const auto& glow : items) glow->HighlightOverDark();
    tm.ShowDarkOverlay(true);
    co_await While(waitingWhileCondition);
    tm.ShowDarkOverlay(false);
  }

  for (const auto& glow : items) glow->RemoveHighlight();
  handAnimation->StopAnimation();
}

}  // namespace game
