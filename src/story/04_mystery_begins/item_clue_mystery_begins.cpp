/*
 * Turns the clue's activation into a conversation: after one frame Phil gestures and the dialog
 * starts, and its end completes the clue.
 */
#include "story/04_mystery_begins/item_clue_mystery_begins.h"

#include "location/location.h"
#include "story/04_mystery_begins/text_data_mystery_begins.h"

namespace story::mystery_begins {

void ItemClue_MysteryBegins::Describe(Type<ItemClue_MysteryBegins>& type) {
  using Self = ItemClue_MysteryBegins;
  type.Base<ItemClue>().Inject(&Self::Construct);
  type.Required("_philCloud", &Self::_philCloud).Required("_philAnimations", &Self::_philAnimations);
}
REGISTER_COMPONENT(ItemClue_MysteryBegins);

void ItemClue_MysteryBegins::Construct(NarrativeProvider& narrativeProvider) {
  // This method hides the base one, so the base is called by name to get its provider too.
  ItemClue::Construct(narrativeProvider);
  _provider = narrativeProvider;
}

// The three arguments are ignored: the clue plays the same way however it was started.
Routine ItemClue_MysteryBegins::HandleActivation(bool, bool, float) {
  co_await NextFrame();
  _philAnimations->PlaySpeakANimation();
  const auto& lines = _location->LocText<TextData_MysteryBegins>().philAndDalvoDialogOnClueStart;
  const Action finished{this, [this] { CompleteClue(true); }};
  co_await _provider->MakeConversation(_philCloud, false, finished, LocationTextExtensions::ConvertToNarrative(lines));
}

}  // namespace story::mystery_begins
