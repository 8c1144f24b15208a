#include "game/social/social_network_manager.h"

#include "engine/app/engine.h"
#include "game/dialogs/dialogs_manager.h"

namespace game {

REGISTER_COMPONENT(SocialNetworkManager);

void SocialNetworkManager::OpenUrl(const std::string& url) {
  if (Engine::GetSystem().OpenLink(url)) return;
  Log::Warning("Could not open {}", url);
  if (!DialogsManager::IsReady()) return;
  const GameGeneralTexts fallback;
  DialogsManager::ShowInfoPanel((generalTexts ? *generalTexts : fallback).linkFailedText.Get(), true);
}

const GameConfig& SocialNetworkManager::Config() {
  Require(gameConfig != nullptr, "The scene has no SocialNetworkManager");
  return *gameConfig;
}

}  // namespace game
