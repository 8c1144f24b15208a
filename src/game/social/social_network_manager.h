#pragma once

#include "core/config/game_config.h"
#include "game/game_base.h"

namespace game {

/// Opens the game's pages in the browser. Whatever offers them carries one of these, which brings the addresses.
class SocialNetworkManager : public Behaviour {
 public:
  static void Describe(Type<SocialNetworkManager>& type) { type.Inject(&SocialNetworkManager::Construct); }
  void Construct(GameConfig& config) { gameConfig = &config; }

  static void OpenFacebookPage() { OpenUrl(Config().FacebookPageLink); }
  static void OpenInstagramPage() { OpenUrl(Config().InstagramPageLink); }
  static void OpenUrl(const std::string& url);

 private:
  static const GameConfig& Config();

  static inline const GameConfig* gameConfig = nullptr;
};

}  // namespace game
