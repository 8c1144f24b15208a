/*
 * Fills in the settings window each time it is shown: the language name, three check boxes tied to
 * the sound manager, and the visibility of the consent button. The buttons come in through
 * handlers registered by name, and most of them pass the request straight on to another manager.
 * Restoring purchases is the one job with state of its own: a flag admits one run at a time, and a
 * routine shows a toast whose text the store's answer replaces. Construct has to run before Show,
 * which reads the injected consent object.
 */
#include "game/dialogs/settings_dialog.h"

#include "core/sound/sound_manager.h"
#include "engine/text/locale.h"
#include "game/consent/user_consent_manager.h"
#include "game/dialogs/dialogs_manager.h"
#include "game/social/social_network_manager.h"

namespace game {
namespace {

/// The toast goes after this long, whether or not the store has answered.
constexpr double kToastSeconds = 2;

// Takes getter and setter as member pointers, so one function serves music, effects and
// voice-over. The callback keeps no copy of the setting: it flips what the manager reports at the
// moment of the click, so a change made elsewhere in the meantime is respected.
void BindSwitch(CheckBox& box, bool (SoundManager::*isOn)(), void (SoundManager::*setOn)(bool)) {
  SoundManager& sound = *SoundManager::shared;
  box.setState((sound.*isOn)());
  // Asking again is what mutes the music that is playing.
  box.setCallback({sound, [&sound, isOn, setOn] {
                     (sound.*setOn)(!(sound.*isOn)());
                     return (sound.*isOn)();
                   }});
}

}  // namespace

void SettingsDialog::Describe(Type<SettingsDialog>& type) {
  using Self = SettingsDialog;
  type.Base<DialogOnWire>().Inject(&Self::Construct).Needs<SocialNetworkManager>();
  type.Required("localeName", &Self::localeName).Required("musicCheck", &Self::musicCheck);
  type.Required("sfxCheck", &Self::sfxCheck).Required("voiceOverCheck", &Self::voiceOverCheck);
  type.Field("restoreButton", &Self::restoreButton).Field("privacyButton", &Self::privacyButton);
  type.Field("privacyButtonForAndroid", &Self::privacyButtonForAndroid);
  type.Required("privacyConsentButton", &Self::privacyConsentButton);
  type.Required("restoreToast", &Self::restoreToast).Required("restoreToastLabel", &Self::restoreToastLabel);
  type.Handler("localeClicked", &Self::localeClicked).Handler("RestorePurchases", &Self::RestorePurchases);
  type.Handler("ShowPrivacyPolicy", &Self::ShowPrivacyPolicy).Handler("AdsConsentClicked", &Self::AdsConsentClicked);
  type.Handler("FacebookFollowClicked", &Self::FacebookFollowClicked);
  type.Handler("InstagramFollowClicked", &Self::InstagramFollowClicked);
}
REGISTER_COMPONENT(SettingsDialog);

void SettingsDialog::Construct(AdConsent& consent, Purchaser& purchaser, GameGeneralTexts& textData) {
  _consent = &consent;
  _purchaser = &purchaser;
  _textData = &textData;
}

void SettingsDialog::Show(Action onClosed) {
  DialogOnWire::Show(false, std::move(onClosed));
  Log::Info("GDPR__ 111 consent status: {}", EnumName(_consent->Status()));
  localeName->SetText(Locale::Selected().nativeName);
  BindSwitch(*musicCheck, &SoundManager::IsMusicOn, &SoundManager::SetMusicOn);
  BindSwitch(*sfxCheck, &SoundManager::IsSFXOn, &SoundManager::SetSFXOn);
  BindSwitch(*voiceOverCheck, &SoundManager::IsVoiceOverOn, &SoundManager::SetVoiceOverOn);
  // Read again at each Show. Any status but NotRequired leaves the button visible.
  privacyConsentButton->SetActive(_consent->Status() != ConsentStatus::NotRequired);
}

void SettingsDialog::localeClicked() {
  Hide([] { DialogsManager::ShowLocaleDialog(); });
}

void SettingsDialog::ShowPrivacyPolicy() { UserConsentManager::Instance().ShowGdprWithoutConsent(); }

void SettingsDialog::AdsConsentClicked() {
  _consent->ShowPrivacyOptionsForm([](const std::optional<ConsentError>& error) {
    if (error) Log::Info("Error ShowPrivacyOptionsForm: {}", error->message);
  });
}

void SettingsDialog::FacebookFollowClicked() { SocialNetworkManager::OpenFacebookPage(); }

void SettingsDialog::InstagramFollowClicked() { SocialNetworkManager::OpenInstagramPage(); }

void SettingsDialog::RestorePurchases() {
  // The exchange sets the flag and yields its old value: the first click reads false and starts
  // the routine, a second one reads true and does nothing.
  if (!std::exchange(isRestoring, true)) StartRoutine(Restore());
}

Routine SettingsDialog::Restore() {
  restoreToast->SetActive(true);
  restoreToastLabel->SetText(_textData->restoringText);
  const auto tell = [this](bool isRestored) {
    restoreToastLabel->SetText(isRestored ? _textData->restoredSuccessText : _textData->restoredFailedText);
  };
  // Asked only after the label says that restoring is under way, so that even an immediate answer
  // is not overwritten by that text.
  _purchaser->RestorePurchases({this, tell});

  co_await Seconds(kToastSeconds);
  // Released together with the toast, so a silent store cannot block the button for good.
  isRestoring = false;
  restoreToast->SetActive(false);
}

}  // namespace game
