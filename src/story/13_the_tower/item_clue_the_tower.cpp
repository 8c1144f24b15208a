/*
 * Activation here does nothing but wait a frame; the text is shown when ShowClueText is called, as
 * a monologue taken from the location's own texts. Showing it does not complete the clue.
 */
#include "story/13_the_tower/item_clue_the_tower.h"

#include "location/location.h"
#include "story/13_the_tower/text_data_the_tower.h"

namespace story::tower {

void ItemClue_TheTower::Describe(Type<ItemClue_TheTower>& type) {
  type.Base<ItemClue>().Handler("ShowClueText", &ItemClue_TheTower::ShowClueText);
}
REGISTER_COMPONENT(ItemClue_TheTower);

Routine ItemClue_TheTower::HandleActivation(bool, bool, float) { co_await NextFrame(); }

void ItemClue_TheTower::ShowClueText() {
  const auto& texts = _location->LocText<TextData_TheTower>();
  _narrativeProvider->ShowMonolog(LocationTextExtensions::ConvertToNarrative(texts.ClueText));
}

}  // namespace story::tower
