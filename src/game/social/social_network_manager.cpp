#include "game/social/social_network_manager.h"

#include "engine/app/engine.h"

namespace game {

REGISTER_COMPONENT(SocialNetworkManager);

void SocialNetworkManager::OpenUrl(const std::string& url) {
  if (!Engine::GetSystem().OpenLink(url)) Log::Warning("Could not open {}", url);
}

const GameConfig& SocialNetworkManager::Config() {
  Require(gameConfig != nullptr, "The scene has no SocialNetworkManager");
  return *gameConfig;
}

}  // namespace game
