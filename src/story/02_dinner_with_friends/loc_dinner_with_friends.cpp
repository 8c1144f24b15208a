/*
 * Adds to the location a monologue for the first visit to the cafe screen, and a final dialog that
 * ends without a word. `Init` fetches the texts before it listens for screen switches, because the
 * handler reads them.
 */
#include "story/02_dinner_with_friends/loc_dinner_with_friends.h"

namespace story::dinner_with_friends {
namespace {

constexpr int kCafeScreen = 1;

}  // namespace

REGISTER_COMPONENT(LocDinnerWithFriends);

void LocDinnerWithFriends::Init() {
  Location::Init();
  texts = &LocText<TextData_DinnerWithFriends>();
  sublocsController->ScreensController()->OnScreenSwitched.Add(this, &LocDinnerWithFriends::OnScreenSwitched);
}

void LocDinnerWithFriends::OnScreenSwitched(int, int to) {
  // Other screens return before the exchange, so they don't use up the first visit.
  if (to != kCafeScreen || std::exchange(isCafeEnter, true)) return;
  _narrativeProvider->ShowMonolog(LocationTextExtensions::ConvertToNarrative(texts->dalvo_enters_cafe));
}

Routine LocDinnerWithFriends::ShowFinalCharacterDialog(Action dialogProcessFinished, bool) {
  co_await NextFrame();
  dialogProcessFinished();
}

}  // namespace story::dinner_with_friends
