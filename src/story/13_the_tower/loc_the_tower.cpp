/*
 * Hands the clue's music to the shared sound manager as the location's background music, and does
 * nothing while there is no manager.
 */
#include "story/13_the_tower/loc_the_tower.h"

namespace story::tower {

void LocTheTower::Describe(Type<LocTheTower>& type) {
  type.Base<Location>().Field("_clueBgMusic", &LocTheTower::_clueBgMusic);
  type.Handler("PlayClueBgMusic", &LocTheTower::PlayClueBgMusic);
}
REGISTER_COMPONENT(LocTheTower);

void LocTheTower::PlayClueBgMusic() {
  if (SoundManager::shared) SoundManager::shared->PlayLocationBgMusic(_clueBgMusic);
}

}  // namespace story::tower
