#pragma once

#include "core/config/game_config.h"
#include "game/game_base.h"

namespace game {

/// A chapter's button, which wears a mark once the chapter is finished.
class QuestButton : public Behaviour {
 public:
  static void Describe(Type<QuestButton>& type);
  void Constr(const GameConfig& gameConfig) { _gameConfig = &gameConfig; }

  GamePartType QuestType() const { return questType; }
  void HighlightEventPanel(bool enable) { activeEventPanel->SetActive(enable); }

 private:
  void OnEnabled() override;

  GamePartType questType = GamePartType::Part_1;
  Ref<Node> activeEventPanel;
  Ref<Node> markIcon;
  const GameConfig* _gameConfig = nullptr;
};

}  // namespace game
