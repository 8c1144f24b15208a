/*
 * Plays the mayor's conversation when the StartMayorDialog handler is called, one run at a time,
 * and passes its end on as an event.
 */
#include "story/15_who_is_who/item_clue_who_is_who.h"

#include "location/location.h"
#include "story/15_who_is_who/text_data_who_is_who.h"

namespace story::who_is_who {

void ItemClue_WhoIsWho::Describe(Type<ItemClue_WhoIsWho>& type) {
  using Self = ItemClue_WhoIsWho;
  type.Base<ItemClue>().Required("_MayorCloud", &Self::_MayorCloud).Field("OnMayorDialogEnd", &Self::OnMayorDialogEnd);
  type.Handler("StartMayorDialog", &Self::StartMayorDialog);
}
REGISTER_COMPONENT(ItemClue_WhoIsWho);

// Replaces the base's activation with a single frame's wait, so activating the clue does not start
// the talk here.
Routine ItemClue_WhoIsWho::HandleActivation(bool, bool, float) { co_await NextFrame(); }

void ItemClue_WhoIsWho::StartMayorDialog() {
  // A second tap while he talks would start him again over his own words.
  if (talk.IsRunning()) return;
  talk = StartRoutine(MayorDialog());
}

Routine ItemClue_WhoIsWho::MayorDialog() {
  const auto& lines = _location->LocText<TextData_WhoIsWho>().MayorDialog;
  // Handed to the conversation as its finish callback, so the event is raised when that is called,
  // not by the end of this routine.
  const Action finished{this, [this] { OnMayorDialogEnd.Invoke(); }};
  co_await _narrativeProvider->MakeConversation(_MayorCloud, false, false, finished,
                                                LocationTextExtensions::ConvertToNarrative(lines));
}

}  // namespace story::who_is_who
