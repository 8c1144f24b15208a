#pragma once

#include "game/consent/user_consent_language.h"

namespace game {

/// The consent window's own languages, which are more than the game's, and follow the device.
///
/// Every text is given in reading order. A `Label` joins Arabic letters and turns right-to-left lines round itself, so
/// doing either here would undo it.
class UserConsentLocalization {
 public:
  static constexpr const char* EnglishIso = "en-US";

  static void Describe(Type<UserConsentLocalization>& type);
  /// From `consent/user_consent_localization.yaml`, set to the device's language.
  static UserConsentLocalization Load();

  /// A language that the list lacks is logged, and English stands in for it.
  void SetLanguage(const std::string& languageIso);
  /// The exact match, else the first of that language from another region, else null.
  const UserConsentLanguage* GetLocalization() const;
  /// The device's, in lower case: "es" or "pt-br".
  static std::string GetLanguageIso();
  /// The number of the word "api-N" in a system's description of itself; 0 on a system that has none.
  static int AndroidApiVersion(std::string_view operatingSystem = {});

  /// The description comes with its own line breaks, and must not be wrapped.
  bool IsOverflowRequired() const { return Current().IsArabic() || Current().IsHebrew(); }
  bool GetIsHindi() const { return Current().IsHindi(); }
  bool GetIsThai() const { return Current().IsThai(); }

  // The flags change nothing.
  std::string GetGDPRHeaderLocalized(bool = false) const;
  std::string GetGDPRDescriptionLocalized(const std::string& companyName, bool = false) const;
  std::string GetGDPRTermsButtonTextLocalized(bool = false) const;
  std::string GetGDPRPrivacyButtonTextLocalized(bool = false) const;
  std::string GetAcceptText(bool = false) const;

  std::vector<UserConsentLanguage> localizations;
  /// In lower case.
  std::string currentLanguage;
  int currentLanguageIndex = 0;

 private:
  const UserConsentLanguage& Current() const { return localizations.at(currentLanguageIndex); }
};

}  // namespace game
