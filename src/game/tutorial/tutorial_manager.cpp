#include "game/tutorial/tutorial_manager.h"

namespace game {

void TutorialManager::Describe(Type<TutorialManager>&) {}
REGISTER_COMPONENT(TutorialManager);

void TutorialManager::StartTutorial(Ref<location::Location>) { node->SetActive(true); }

}  // namespace game
