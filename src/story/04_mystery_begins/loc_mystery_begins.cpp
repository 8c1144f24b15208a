/*
 * Registers the location and makes its final dialog finish after one frame without showing
 * anything.
 */
#include "story/04_mystery_begins/loc_mystery_begins.h"

namespace story::mystery_begins {

REGISTER_COMPONENT(LocMysteryBegins);

Routine LocMysteryBegins::ShowFinalCharacterDialog(Action dialogProcessFinished, bool) {
  co_await NextFrame();
  dialogProcessFinished();
}

}  // namespace story::mystery_begins
