#pragma once

#include "game/game_base.h"
#include "location/location.h"

namespace game {

/// Leads the player through the Tutorial location, one gesture at a time.
class TutorialManager : public Behaviour {
 public:
  static void Describe(Type<TutorialManager>& type);

  /// Called right after `GameManager::StartGame` with the Tutorial location.
  void StartTutorial(Ref<location::Location> location);
};

}  // namespace game
