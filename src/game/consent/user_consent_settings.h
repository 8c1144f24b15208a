#pragma once

#include "engine/text/font.h"
#include "game/game_base.h"

namespace game {

/// Who is asking, and with which window.
struct UserConsentSettings {
  static void Describe(Type<UserConsentSettings>& type);
  /// From `consent/user_consent_settings.yaml`, with the publisher's name and links from the settings.
  static UserConsentSettings Load();

  /// The font of the setting `publisher.legacy_hindi_font`. Hindi is converted for it, and only for it.
  static std::optional<Font> LegacyHindiFont();

  std::string termsLink;
  std::string privacyLink;
  std::string companyName;
  Sprite companyLogo;
  /// Carries a `GDPRWindowController`.
  Template popup;
};

/// A name of that many characters or more gets a line to itself.
inline constexpr int kLongCompanyName = 12;

}  // namespace game
