/*
 * Chooses the language of the consent window from the system's setting and hands out its texts
 * ready for display. Load reads the list and sets the language; a language that is not listed
 * falls back to English, which the check on loading requires. The getters then work on the chosen
 * entry: they trim it, fill in the company's name and break lines where a label needs it.
 */
#include "game/consent/user_consent_localization.h"

#include <charconv>

#include "engine/app/engine.h"
#include "engine/content/content.h"
#include "engine/text/utf8.h"
#include "game/consent/user_consent_settings.h"

namespace game {
namespace {

constexpr size_t kNowhere = std::string::npos;
/// A caption of that many characters or more takes two lines.
constexpr int kLongCaption = 18;

// Broken into lines by hand, and used in place of the description in the list.
constexpr const char* kHebrewDescription =
    "ברוכים הבאים למשחק של\n"
    "חברת <companyname>.\n"
    "המשך המשחק מהווה הסכמה\n"
    "לתנאי השימוש ולמדיניות הפרטיות.";

/// "pt" of "pt-br". Hebrew has two codes, of which the list uses the older.
std::string WithoutRegion(const std::string& iso) {
  // Without a dash `find` gives npos, and the whole code is kept. "he-IL" becomes "he" and then
  // "iw".
  const std::string language = utf8::ToLower(iso.substr(0, iso.find('-')));
  return language == "he" ? "iw" : language;
}

std::string Caption(std::string text) {
  // "Terms of Service" has 16 characters and stays on one line. "Terms and Conditions" has 20, so
  // its last space becomes a line break.
  if (utf8::Length(text) >= kLongCaption) {
    const size_t space = text.rfind(' ');
    if (space == kNowhere) return text;
    text.at(space) = '\n';
  }
  return utf8::Trim(text);
}

/// Ends a line after the name, before it too if it is long, and after the last word that ends in the letter tah. A
/// break for which the text has no place is skipped.
std::string BreakArabicLines(std::string text, const std::string& companyName) {
  // Puts one byte in place of another, so the text keeps its length and positions found earlier
  // stay valid.
  const auto breakAt = [&](size_t position) {
    if (position < text.size() && text.at(position) == ' ') text.at(position) = '\n';
  };
  // An empty name would be found at position 0, so it is ruled out first.
  if (const size_t name = companyName.empty() ? kNowhere : text.find(companyName); name != kNowhere) {
    breakAt(name + companyName.size());
    // At position 0 there is nothing before the name, and `name - 1` would wrap round to a huge
    // number.
    if (name > 0 && utf8::Length(companyName) >= kLongCompanyName) breakAt(name - 1);
  }
  constexpr std::string_view kTah = "\u0637";
  // The letter takes two bytes, so adding its size leads to the space that was found with it.
  if (const size_t tah = text.rfind(std::string(kTah) + ' '); tah != kNowhere) breakAt(tah + kTah.size());
  return text;
}

}  // namespace

void UserConsentLocalization::Describe(Type<UserConsentLocalization>& type) {
  type.Required("localizations", &UserConsentLocalization::localizations);
  type.Check([](UserConsentLocalization& self) {
    // The comparison is exact, so the entry must spell the code just as EnglishIso does.
    // SetLanguage relies on this entry for its fallback.
    Require(std::ranges::count(self.localizations, EnglishIso, &UserConsentLanguage::languageIso) > 0,
            "English is missing");
  });
}

UserConsentLocalization UserConsentLocalization::Load() {
  auto localization = ReadRecord<UserConsentLocalization>(Content::ReadYaml("consent/user_consent_localization.yaml"));
  localization.SetLanguage(GetLanguageIso());
  return localization;
}

void UserConsentLocalization::SetLanguage(const std::string& languageIso) {
  currentLanguage = utf8::ToLower(languageIso);
  // GetLocalization searches for `currentLanguage`, which is why that is set before the call, and
  // set again for the fallback.
  if (!GetLocalization()) {
    Log::Error("[Orvel User Consent Manager] Can't find language with iso {}!", currentLanguage);
    currentLanguage = utf8::ToLower(EnglishIso);
  }
  const UserConsentLanguage* language = GetLocalization();
  // The pointer leads into `localizations`, so its distance from the first entry is the index.
  currentLanguageIndex = language ? static_cast<int>(language - localizations.data()) : 0;
}

// Searches the whole list for the full code before it compares without regions, so "pt-br" finds
// its own entry even if "pt" stands earlier. A region that is not listed gets the first entry of
// its language. The pointer is good only while the list is unchanged.
const UserConsentLanguage* UserConsentLocalization::GetLocalization() const {
  for (const UserConsentLanguage& language : localizations) {
    if (utf8::ToLower(language.languageIso) == currentLanguage) return &language;
  }
  for (const UserConsentLanguage& language : localizations) {
    if (WithoutRegion(language.languageIso) == WithoutRegion(currentLanguage)) return &language;
  }
  return nullptr;
}

std::string UserConsentLocalization::GetLanguageIso() {
  std::string iso = Engine::GetSystem().Language();
  Log::Info("[Orvel User Consent Manager] Android lang: {}", iso);
  // Keeps at most two parts: "zh-Hans-CN" becomes "zh-Hans", while "en-US" has no second dash and
  // stays whole.
  if (const size_t dash = iso.find('-'); dash != kNowhere) iso = iso.substr(0, iso.find('-', dash + 1));
  iso = utf8::ToLower(iso);
  Log::Info("[Orvel User Consent Manager] Lang ISO {}", iso);
  return iso;
}

int UserConsentLocalization::AndroidApiVersion(std::string_view operatingSystem) {
  constexpr std::string_view kPrefix = " api-";
  // The space in front lets the prefix match at the very start of the text too.
  const std::string words = " " + utf8::ToLower(operatingSystem);
  const size_t word = words.find(kPrefix);
  if (word == kNowhere) return 0;
  int version = 0;
  // Reads digits up to the first other character, so "Android OS 10 / API-29 (x)" gives 29.
  // Without digits after the prefix the version stays 0.
  std::from_chars(words.data() + word + kPrefix.size(), words.data() + words.size(), version);
  Log::Info("[Orvel User Consent Manager] Android system ver: {}", version);
  return version;
}

// The flag has no name here and changes nothing, as in the getters below.
std::string UserConsentLocalization::GetGDPRHeaderLocalized(bool) const { return utf8::Trim(Current().GDPRHeader); }

std::string UserConsentLocalization::GetGDPRDescriptionLocalized(const std::string& companyName, bool) const {
  const std::string written = Current().IsHebrew() ? kHebrewDescription : Current().GDPRDescription;
  // The name goes in before the Arabic lines are broken, since BreakArabicLines looks for the name
  // itself and not for the placeholder.
  const std::string text = utf8::Trim(utf8::ReplaceAll(written, UserConsentLanguage::PlaceholderCompany, companyName));
  return Current().IsArabic() ? BreakArabicLines(text, companyName) : text;
}

std::string UserConsentLocalization::GetGDPRTermsButtonTextLocalized(bool) const {
  return Caption(Current().GDPRTermsButton);
}

std::string UserConsentLocalization::GetGDPRPrivacyButtonTextLocalized(bool) const {
  return Caption(Current().GDPRPrivacyButton);
}

std::string UserConsentLocalization::GetAcceptText(bool) const { return utf8::Trim(Current().GDPRAcceptButton); }

}  // namespace game
