/*
 * Passes over locations other than the tutorial, and for that one logs an error.
 */
#include "game/menus/tutorial_start.h"

namespace game {

void StartTutorialIn(Ref<location::Location> location, Ref<TutorialManager> tutorialManager) {
  if (location->LocName() != LocName::Tutorial) return;
  Log::Error("The tutorial has no manager");
}

}  // namespace game
