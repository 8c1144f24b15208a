#pragma once

#include "core/config/game_config.h"
#include "game/dialogs/popup_info_panel.h"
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
    if (!isInjected) ++injected;
    isInjected = true;
  }
  /// The services outlive each of these, but need not outlive the last: they may be made anew after it.
  ~SocialNetworkManager() override {
    if (isInjected && --injected == 0) {
      gameConfig = nullptr;
      generalTexts = nullptr;
    }
  }

  static void OpenFacebookPage() { OpenUrl(Config().FacebookPageLink); }
  static void OpenInstagramPage() { OpenUrl(Config().InstagramPageLink); }
  /// A link that the system will not open is said so on the screen, not only in the log.
  static void OpenUrl(const std::string& url);

 private:
  static const GameConfig& Config();
  static void ShowNoteBeforeDialogs(const std::string& text);

  static inline const GameConfig* gameConfig = nullptr;
  static inline const GameGeneralTexts* generalTexts = nullptr;
  /// Of the instances that were given the services.
  static inline int injected = 0;
  bool isInjected = false;
  /// The note shown while there are no dialogs yet, while it is up.
  static inline Ref<PopupInfoPanel> looseNote;
};

}  // namespace game
