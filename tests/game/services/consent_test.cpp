/*
 * Checks the consent window, its wording in each language, and the conversion of Hindi text for a
 * legacy font. The window tests restart the game with a device language and publisher settings and
 * then open the window without storing anything. Only the way through HandleGdpr stores the
 * consent and calls back. The last tests call the text functions directly, without a window.
 */
#include "engine/text/label.h"
#include "game/consent/unicode_to_kruti.h"
#include "game/consent/user_consent_localization.h"
#include "game/consent/user_consent_manager.h"
#include "game/dialogs/popup_info_panel.h"
#include "game/startup/game_general_texts.h"
#include "services_stage.h"

namespace test {
namespace {

class ConsentWindowTest : public ServicesStage {
 public:
  static bool IsOpen() { return bool(World::Find("ConsentWindow")); }
  static std::string Text(std::string_view path) { return Find<Label>(path)->Text(); }

  // The language and the publisher are set before the window is built, as its words and its layout
  // depend on both.
  void OpenOn(const std::string& language, const std::string& publisher = "{}") {
    machine.language = language;
    Restart("publisher: " + publisher);
    UserConsentManager::Instance().ShowGdprWithoutConsent();
    Step(2);
  }
};

TEST_F(ConsentWindowTest, ItAsksOnceAndOnlyAcceptingAtTheStartIsStored) {
  OpenOn("en");
  Tap("open_terms");
  Tap("open_privacy");
  EXPECT_EQ(machine.openedLinks, (Lines{"https://example.com/terms", "https://example.com/privacy"}));
  Tap("accept_terms");
  // Opened this way the window only informs: accepting closes it and leaves no stored consent.
  EXPECT_FALSE(IsOpen() || Prefs::HasKey("cons"));

  int confirmed = 0;
  // Adds the stored value instead of 1, so the sum rises only if the consent was saved before the
  // callback ran.
  const Action confirm{this, [&] { confirmed += Prefs::GetInt("cons"); }};
  UserConsentManager::Instance().HandleGdpr(confirm);
  Step(2);
  EXPECT_EQ(confirmed, 0);
  Tap("accept_terms");
  EXPECT_EQ(confirmed, 1);

  Restart();
  // With the consent stored, the callback runs within the call and no window opens.
  UserConsentManager::Instance().HandleGdpr(confirm);
  EXPECT_EQ(confirmed, 2);
  EXPECT_FALSE(IsOpen());
}

// Before the application's dialogs exist, as at the first start, the note is the same and lies over the window, below
// its title and its buttons.
TEST_F(ConsentWindowTest, ALinkThatWillNotOpenIsSaidSoOverTheWindow) {
  OpenOn("en", R"({terms: "terms:larkmoor", privacy: "privacy:larkmoor"})");
  // The first check keeps Find from looking for the note before it has been made.
  const auto shows = [] { return World::Find("info_bottom") && Find("info_bottom")->IsActiveInHierarchy(); };
  // Takes the node's box into world space, so that boxes under different parents can be compared.
  const auto box = [](std::string_view path) {
    const Ref<Node> node = Find(path);
    return Apply(node->WorldMatrix(), node->box);
  };
  for (const char* link : {"open_terms", "open_privacy"}) {
    Tap(link);
    ASSERT_TRUE(WaitUntil(shows)) << link;
    EXPECT_EQ(Text("info_bottom/info_text"), GameGeneralTexts{}.linkFailedText.Get());
  }
  for (const char* part : {"title_label", "open_terms", "open_privacy", "accept_terms"}) {
    EXPECT_FALSE(box("info_bottom").Overlaps(box(part))) << "the note leaves " << part << " in sight";
  }
  EXPECT_TRUE(WasLogged("Could not open terms:larkmoor") && WasLogged("Could not open privacy:larkmoor"));
  // Two links failed, but the second used the panel of the first again.
  EXPECT_EQ(World::FindAll<PopupInfoPanel>().size(), 1u);

  Wait(1);
  Tap("info_bottom/close");
  EXPECT_FALSE(shows());
  Tap("accept_terms");
  EXPECT_FALSE(IsOpen());
}

TEST_F(ConsentWindowTest, EveryDeviceLanguageGetsItsOwnWordsAndTheyFit) {
  // The tag es-MX-x must be read as plain Spanish, so the region and whatever follows it do not
  // matter.
  const std::pair<const char*, const char*> cases[] = {{"en", "Accept"}, {"es-MX-x", "Aceptar"}, {"ar", "أوافق"},
                                                       {"he", "אישור"},  {"th", "ยอมรับ"},        {"hi", "स्वीकार करें"}};
  for (const auto& [language, accept] : cases) {
    for (const char* publisher : {"{}", "{name: Orvel Interactive Ltd}"}) {
      OpenOn(language, publisher);
      EXPECT_EQ(Text("accept_terms/label"), accept);
      for (const Ref<Label>& label : World::FindAll<Label>()) {
        // Labels that are not running are passed over, as their text is not on the screen. The
        // longer publisher name puts more strain on the layout.
        EXPECT_FALSE(label->IsRunning() && label->Overflows()) << language << ": " << label->node->Path();
      }
    }
  }

  // A language without words falls back to English and is reported as an error.
  OpenOn("fr");
  EXPECT_EQ(Text("accept_terms/label"), "Accept");
  EXPECT_EQ(TakeErrors(), Lines{"[Orvel User Consent Manager] Can't find language with iso fr!"});
}

TEST_F(ConsentWindowTest, HindiTakesTheBlockForTheNameAndIsConvertedOnlyForALegacyFont) {
  // Eleven characters still take the block for short names, while the twelve of the next name take
  // the long one. The general description is hidden for Hindi.
  OpenOn("hi", "{name: ElevenChars}");
  EXPECT_FALSE(Find("description")->IsActive() || Find("long_name")->IsActive());
  EXPECT_EQ(Text("short_name/name"), "ElevenChars");
  EXPECT_EQ(Text("short_name/welcome"), "के खेल में आपका स्वागत है।");

  OpenOn("hi", "{name: Twelve Chars, legacy_hindi_font: plain}");
  EXPECT_FALSE(Find("short_name")->IsActive());
  EXPECT_EQ(Text("long_name/name"), "Twelve Chars");
  // With a legacy font named in the settings the text is converted to that font's glyph codes, and
  // the label is switched to the font. One without the other would be unreadable.
  EXPECT_EQ(Text("long_name/welcome"), "ds [ksy esa vkidk Lokxr gSA");
  EXPECT_EQ(Text("accept_terms/label"), "Lohdkj djsa");
  EXPECT_EQ(Find<Label>("accept_terms/label")->font.Name(), "plain");
}

// A short name stays on the line of the word before it, and a long one gets a line to itself.
// Without the placeholder the text is unchanged, and a name alone gets no breaks.
TEST_F(ConsentWindowTest, LinesBreakOnlyWhereTheTextHasThePlace) {
  const struct {
    const char *written, *name, *shown;
  } cases[] = {{"من <companyname> على الشروط وشكرا", "Orvel", "من Orvel\nعلى الشروط\nوشكرا"},
               {"من <companyname> وشكرا", "Orvel Studios", "من\nOrvel Studios\nوشكرا"},
               {"<companyname>", "Orvel Studios", "Orvel Studios"},
               {"طلب بلا اسم", "Orvel", "طلب بلا اسم"},
               {"بلا اسم", "", "بلا اسم"}};
  for (const auto& [written, name, shown] : cases) {
    const UserConsentLocalization words{.localizations = {{.languageIso = "ar", .GDPRDescription = written}}};
    EXPECT_EQ(words.GetGDPRDescriptionLocalized(name), shown);
  }

  const UserConsentLocalization words{
      .localizations = {{.GDPRTermsButton = "Condiciones de uso", .GDPRPrivacyButton = "Política del país"}}};
  // The break comes after the word de. The del in the privacy caption does not count as one, so
  // that text stays on one line.
  EXPECT_EQ(words.GetGDPRTermsButtonTextLocalized(), "Condiciones de\nuso");
  EXPECT_EQ(words.GetGDPRPrivacyButtonTextLocalized(), "Política del país");
}

// The old font draws glyphs in the order they are seen, not spoken. The short i sign, f in the
// output, moves before its whole consonant cluster, and an r that opens a cluster becomes a Z
// behind the syllable and its vowel signs. Punctuation is mapped too, so a comma becomes a closing
// bracket. A lone sign and an empty text must also pass.
TEST(LegacyHindiTest, SyllablesAreReorderedAndMapped) {
  const std::pair<const char*, const char*> cases[] = {{"हिन्दी", "fgUnh"},
                                                       {"स्थिति", "fLFkfr"},
                                                       {"धर्म", "/keZ"},
                                                       {"शर्तें", "'krsaZ"},
                                                       {"आर्थिक", "vkfFkZd"},
                                                       {"ग्राम", "xzke"},
                                                       {"राष्ट्र", "jk\"Vª"},
                                                       {"क्षत्रिय", "{kf=;"},
                                                       {"पढ\u093cिए", "if<+,"},
                                                       {"वाक्", "okd~"},
                                                       {"या, ए; (ण).", ";k] ,( ¼.k½-"},
                                                       {"ि", "f"},
                                                       {"र्", "j~"},
                                                       {"", ""}};
  for (const auto& [unicode, glyphs] : cases) EXPECT_EQ(UnicodeToKruti::Convert(unicode), glyphs) << unicode;
}

}  // namespace
}  // namespace test
