/*
 * Skips the closing dialog: it waits one frame and then reports the dialog as finished.
 */
#include "story/01_alarm_call/loc_alarm_call.h"

namespace story::alarm_call {

REGISTER_COMPONENT(LocAlarmCall);

Routine LocAlarmCall::ShowFinalCharacterDialog(Action dialogProcessFinished, bool /*isMonolog*/) {
  co_await NextFrame();
  dialogProcessFinished();
}

}  // namespace story::alarm_call
