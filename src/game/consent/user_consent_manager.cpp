/*
 * Keeps the player's answer to the terms in one preference and shows the window that asks for it.
 * The constructor loads the settings and the texts and starts preparing the window's pictures.
 * `HandleGdpr` then either confirms at once or starts the `ShowGdprScreen` routine, which waits
 * for those pictures, fills a fresh copy of the window and hands it two callbacks, one to accept
 * and one to confirm. The reading variants run the same routine with the storing switched off.
 */
#include "game/consent/user_consent_manager.h"

#include "game/consent/gdpr_window_controller.h"
#include "game/consent/user_consent_localization.h"
#include "game/consent/user_consent_settings.h"

namespace game {
namespace {

struct Version {
  int major, minor, build;
};
constexpr Version ManagerVersion{3, 0, 5};
constexpr bool release = true;

}  // namespace

UserConsentManager& UserConsentManager::Instance() {
  if (!instance) {
    World::AppServices().Bind<UserConsentManager>();
    instance = World::AppServices().Resolve<UserConsentManager>();
  }
  return *instance;
}

UserConsentManager::UserConsentManager()
    : _userConsentSettings(std::make_unique<UserConsentSettings>(UserConsentSettings::Load())),
      _userConsentLocalization(std::make_unique<UserConsentLocalization>(UserConsentLocalization::Load())),
      _noAnsweredBefore(!Prefs::HasKey(PreferenceConsentKey)) {
  // The build number is printed for a release candidate only: 3, 0, 5 gives "3.0" here, and would
  // give "3.0rc5" with `release` false.
  Log::Info("[Orvel User Consent Manager] {}.{}{} version initialized!\nGDPR answer was received: {}.",
            ManagerVersion.major, ManagerVersion.minor, release ? "" : fmt::format("rc{}", ManagerVersion.build),
            _noAnsweredBefore ? "False" : "True");
  // Needs the settings loaded above, since they name the window to prepare.
  _popupPictures = Assets::Prepare(_userConsentSettings->popup);
}

// Defaulted here because the header only declares the two classes held by `unique_ptr`, and
// deleting them needs their full definitions.
UserConsentManager::~UserConsentManager() = default;

void UserConsentManager::HandleGdpr(Action onConfirmed) {
  // A stored 1 gives true and a stored -1 gives false. The constructor does not read the value, so
  // until this or `SetConsent` runs, `HasUserConsent` returns false even for a player who accepted
  // in an earlier session.
  _hasUserConsent = Prefs::GetInt(PreferenceConsentKey) > 0;
  // The test is for the key and not for its value, so a player who withdrew consent is not asked
  // again either.
  if (Prefs::HasKey(PreferenceConsentKey)) return onConfirmed();
  StartRoutine(ShowGdprScreen(std::move(onConfirmed), false));
}

void UserConsentManager::ShowGdprWithoutConsent() { StartRoutine(ShowGdprScreen({}, true)); }

void UserConsentManager::ShowGdprWithoutConsentWithLanguage(const std::string& languageIso) {
  // The manager holds one localization, so the language chosen here also applies to windows opened
  // later. It has to be set before the routine starts, because the routine reads the texts from
  // it.
  _userConsentLocalization->SetLanguage(languageIso);
  ShowGdprWithoutConsent();
}

void UserConsentManager::SetConsent() {
  Prefs::SetInt(PreferenceConsentKey, 1);
  Prefs::SaveNow();
  _hasUserConsent = true;
}

void UserConsentManager::RemoveConsent() {
  // Stores -1 and keeps the key, since deleting it would make `HandleGdpr` ask again.
  Prefs::SetInt(PreferenceConsentKey, -1);
  Prefs::SaveNow();
  _hasUserConsent = false;
}

// The parameters are taken by value so that they outlive the caller while the routine is
// suspended.
Routine UserConsentManager::ShowGdprScreen(Action onConfirmed, bool ignoreConsent) {
  if (!_popupPictures.IsDone()) co_await _popupPictures;
  const UserConsentSettings& settings = *_userConsentSettings;
  const UserConsentLocalization& words = *_userConsentLocalization;
  const Ref<Node> popup = Instantiate(settings.popup);
  const auto window = popup->Get<GDPRWindowController>();
  // Holds its own copies of `popup` and `ignoreConsent`, because it runs on the player's tap,
  // after this routine has ended.
  const auto accept = [this, popup, ignoreConsent] {
    if (!ignoreConsent) SetConsent();
    popup->Destroy();
  };
  window->Initialize({this, accept}, {.headerText = words.GetGDPRHeaderLocalized(),
                                      .mainText = words.GetGDPRDescriptionLocalized(settings.companyName),
                                      .termsButton = words.GetGDPRTermsButtonTextLocalized(),
                                      .privacyButton = words.GetGDPRPrivacyButtonTextLocalized(),
                                      .linkTerms = settings.termsLink,
                                      .linkPrivacy = settings.privacyLink,
                                      .accept = words.GetAcceptText(),
                                      .isHindi = words.GetIsHindi(),
                                      .goesOverflow = words.IsOverflowRequired(),
                                      .isThai = words.GetIsThai(),
                                      .companyName = settings.companyName,
                                      .companyLogo = settings.companyLogo,
                                      .iso = words.currentLanguage});
  // For the reading variants `onConfirmed` is an empty action.
  window->AddOnClickListener(std::move(onConfirmed));
}

}  // namespace game
