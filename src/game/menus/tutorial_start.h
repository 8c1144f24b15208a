#pragma once

#include "game/game_base.h"
#include "location/location.h"

namespace game {

class TutorialManager;

/// Hands a location that has just been started to the manager if it is the tutorial, whose opening waits for that.
void StartTutorialIn(Ref<location::Location> location, Ref<TutorialManager> tutorialManager);

}  // namespace game
