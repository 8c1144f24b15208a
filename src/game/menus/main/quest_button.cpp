/*
 * Sets the button's mark anew whenever it is enabled, from the saved progress of the chapter's end
 * location.
 */
#include "game/menus/main/quest_button.h"

#include "game/save/data_local_saver.h"

namespace game {

void QuestButton::Describe(Type<QuestButton>& type) {
  type.Inject(&QuestButton::Constr).Required("questType", &QuestButton::questType);
  type.Required("activeEventPanel", &QuestButton::activeEventPanel).Required("markIcon", &QuestButton::markIcon);
}
REGISTER_COMPONENT(QuestButton);

void QuestButton::OnEnabled() {
  const PartInfo* quest = _gameConfig->GetPartInfo(questType);
  // A chapter that is not in the configuration gets no mark.
  markIcon->SetActive(quest && DataLocalSaver::IsLocationCompleted(quest->endLocation));
}

}  // namespace game
