#pragma once

#include "core/config/game_config.h"
#include "game/game_base.h"
#include "game/startup/game_general_texts.h"

namespace game {

/// Opens the game's pages in the browser. Whatever offers them carries one of these, which brings the addresses.
class SocialNetworkManager : public Behaviour {
 public:
  static void Describe(Type<SocialNetworkManager>& type) { type.Inject(&SocialNetworkManager::Construct); }
  void Construct(GameConfig& config, GameGeneralTexts& texts) {
    gameConfig = &config;
    generalTexts = &texts;
  }

  static void OpenFacebookPage() { OpenUrl(Config().FacebookPageLink); }
  static void OpenInstagramPage() { OpenUrl(Config().InstagramPageLink); }
  /// A link that the system will not open is said so on the screen, not only in the log.
  static void OpenUrl(const std::string& url);

 private:
  static const GameConfig& Config();

  static inline const GameConfig* gameConfig = nullptr;
  static inline const GameGeneralTexts* generalTexts = nullptr;
};

}  // namespace game
