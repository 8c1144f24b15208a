/*
 * Builds the consent window's settings from two sources: the record file gives the logo and the
 * window, and the `publisher` settings give the name and the links.
 */
#include "game/consent/user_consent_settings.h"

#include "engine/content/content.h"

namespace game {

void UserConsentSettings::Describe(Type<UserConsentSettings>& type) {
  // The three strings are not described, as `Load` fills them in after the record is read.
  type.Required("companyLogo", &UserConsentSettings::companyLogo).Required("popup", &UserConsentSettings::popup);
}

UserConsentSettings UserConsentSettings::Load() {
  auto settings = ReadRecord<UserConsentSettings>(Content::ReadYaml("consent/user_consent_settings.yaml"));
  settings.termsLink = Settings::Read<std::string>("publisher.terms");
  settings.privacyLink = Settings::Read<std::string>("publisher.privacy");
  settings.companyName = Settings::Read<std::string>("publisher.name");
  return settings;
}

std::optional<Font> UserConsentSettings::LegacyHindiFont() {
  const Data name = Settings::At("publisher.legacy_hindi_font");
  // An empty setting means that there is no such font.
  return name.Text().empty() ? std::nullopt : std::optional(ReadRecord<Font>(name));
}

}  // namespace game
