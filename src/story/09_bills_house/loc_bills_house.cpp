/*
 * Registers the location with its required clue music and lets the scene start that music through
 * a handler, which does nothing while no shared sound manager exists.
 */
#include "story/09_bills_house/loc_bills_house.h"

#include "core/sound/sound_manager.h"

namespace story::bills_house {

void LocBillsHouse::Describe(Type<LocBillsHouse>& type) {
  type.Base<Location>().Required("_clueBgMusic", &LocBillsHouse::_clueBgMusic);
  type.Handler("PlayClueBgMusic", &LocBillsHouse::PlayClueBgMusic);
}
REGISTER_COMPONENT(LocBillsHouse);

void LocBillsHouse::PlayClueBgMusic() {
  if (SoundManager::shared) SoundManager::shared->PlayLocationBgMusic(_clueBgMusic);
}

}  // namespace story::bills_house
