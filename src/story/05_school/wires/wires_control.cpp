/*
 * Passes the skip and restart buttons on to the wires game, and plays the walkie-talkie talk when
 * its handler is called.
 */
#include "story/05_school/wires/wires_control.h"

#include "location/location.h"

namespace story::school {

void WiresControl::Describe(Type<WiresControl>& type) {
  using Self = WiresControl;
  type.Required("wiresGame", &Self::wiresGame).Required("miniGameUI", &Self::miniGameUI);
  type.Required("walkieTalkieLocService", &Self::walkieTalkieLocService).Required("location", &Self::location);
  type.Field("OnWTTalkFinished", &Self::OnWTTalkFinished);
  type.Handler("ShowWalkieTalkieConversation", &Self::ShowWalkieTalkieConversation);
}
REGISTER_COMPONENT(WiresControl);

void WiresControl::OnFirstFrame() {
  wiresGame->OnGameWon.Add(this, [] {});
  wiresGame->OnGameLost.Add(this, [] {});
  // SkipGame and RestartGame both return at once when the game is won, so neither button can undo
  // a win.
  miniGameUI->OnSkipClicked.Add(this, [this] { wiresGame->SkipGame(); });
  miniGameUI->OnRestartClicked.Add(this, [this] { wiresGame->RestartGame(); });
}

void WiresControl::ShowWalkieTalkieConversation() {
  const auto& lines = location->LocText<TextData_School>().dalvoAndSheriffWTTalk;
  // The event is raised from the talk's own callback. Raised after StartRoutine instead, it could
  // come while the talk is still going on.
  StartRoutine(walkieTalkieLocService->ShowForDalvo(true, {this, [this] { OnWTTalkFinished.Invoke(); }},
                                                    LocationTextExtensions::ConvertToNarrative(lines)));
}

}  // namespace story::school
