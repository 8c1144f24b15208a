#pragma once

#include "game/game_base.h"

namespace game {

/// The words of the consent window in one language, as they are typed.
struct UserConsentLanguage {
  static constexpr const char* PlaceholderCompany = "<companyname>";
  static constexpr const char* ArabicIso = "ar";
  static constexpr const char* ThaiIso = "th";
  static constexpr const char* HebrewIso = "iw-IL";
  static constexpr const char* HindiIso = "hi";

  static void Describe(Type<UserConsentLanguage>& type) {
    type.Required("languageIso", &UserConsentLanguage::languageIso);
    type.Required("GDPRHeader", &UserConsentLanguage::GDPRHeader);
    type.Field("GDPRDescription", &UserConsentLanguage::GDPRDescription);
    type.Required("GDPRTermsButton", &UserConsentLanguage::GDPRTermsButton);
    type.Required("GDPRPrivacyButton", &UserConsentLanguage::GDPRPrivacyButton);
    type.Required("GDPRAcceptButton", &UserConsentLanguage::GDPRAcceptButton);
  }

  bool IsArabic() const { return languageIso == ArabicIso; }
  bool IsThai() const { return languageIso == ThaiIso; }
  bool IsHebrew() const { return languageIso == HebrewIso; }
  bool IsHindi() const { return languageIso == HindiIso; }

  std::string languageIso;
  std::string GDPRHeader;
  std::string GDPRDescription;
  std::string GDPRTermsButton;
  std::string GDPRPrivacyButton;
  std::string GDPRAcceptButton;
};

/// A usage description for a system's permission prompt, in one language. No platform of ours shows one.
struct UTUDLocalization {
  std::string Code;
  std::string LocalizedText;
};
using UTUDLocalizationSettings = std::vector<UTUDLocalization>;

}  // namespace game
