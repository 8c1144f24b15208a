#pragma once

#include "game/game_base.h"

namespace game {

struct UserConsentSettings;
class UserConsentLocalization;

/// The publisher's own window of terms and privacy. The only way out of it is to accept.
class UserConsentManager : public Object {
 public:
  /// 1 is accepted and -1 withdrawn; it is absent until the player has answered.
  static constexpr const char* PreferenceConsentKey = "cons";

  /// Made on first use; it lasts as long as the application's services.
  static UserConsentManager& Instance();

  UserConsentManager();
  ~UserConsentManager() override;

  /// Asks a player who has never answered. For any other, `onConfirmed` runs at once.
  void HandleGdpr(Action onConfirmed);
  /// For reading: accepting stores nothing.
  void ShowGdprWithoutConsent();
  void ShowGdprWithoutConsentWithLanguage(const std::string& languageIso);

  void SetConsent();
  void RemoveConsent();
  bool HasUserConsent() const { return _hasUserConsent; }
  bool NoAnsweredBefore() const { return _noAnsweredBefore; }

 private:
  /// Once the window's pictures are ready, so that it does not hold up the frame that shows it.
  Routine ShowGdprScreen(Action onConfirmed, bool ignoreConsent);

  static inline Ref<UserConsentManager> instance;

  std::unique_ptr<UserConsentSettings> _userConsentSettings;
  std::unique_ptr<UserConsentLocalization> _userConsentLocalization;
  bool _hasUserConsent = false;
  bool _noAnsweredBefore = true;
  AssetLoad _popupPictures;
};

}  // namespace game
