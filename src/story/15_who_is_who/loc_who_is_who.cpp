/*
 * Swaps the background music for the clue's on request, and reports the closing dialogue finished
 * without showing one.
 */
#include "story/15_who_is_who/loc_who_is_who.h"

namespace story::who_is_who {

void LocWhoIsWho::Describe(Type<LocWhoIsWho>& type) {
  type.Base<Location>().Field("_clueBgMusic", &LocWhoIsWho::_clueBgMusic);
  type.Handler("PlayClueBgMusic", &LocWhoIsWho::PlayClueBgMusic);
}
REGISTER_COMPONENT(LocWhoIsWho);

void LocWhoIsWho::PlayClueBgMusic() {
  if (SoundManager::shared) SoundManager::shared->PlayLocationBgMusic(_clueBgMusic);
}

Routine LocWhoIsWho::ShowFinalCharacterDialog(Action dialogProcessFinished, bool) {
  _initialNarrativeComplete = true;
  // Called before the wait, so the caller hears of the end without a frame's delay.
  dialogProcessFinished();
  co_await NextFrame();
}

}  // namespace story::who_is_who
