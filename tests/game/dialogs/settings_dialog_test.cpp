/*
 * Tests the settings dialog, the language dialog it leads to, and the pieces that make texts and
 * fonts follow the language. Buttons are tapped by name, and what is shown is compared with what
 * the services have stored or logged. Settings::Override decides how the store and the consent
 * form answer, and opened links are read from the machine. Open and Close wait for the dialog to
 * arrive or be released, so that the next step meets a settled scene.
 */
#include "game/dialogs/settings_dialog.h"

#include "game/dialogs/dialog_stage.h"
#include "game/dialogs/language/locale_carousel_view.h"
#include "game/dialogs/language/locale_dialog.h"

namespace test {
namespace {

class SettingsDialogTest : public DialogStage {
 public:
  void Open() {
    DialogsManager::ShowSettingDialog(Count<SettingsDialog>());
    AwaitOpen("SettingDialog");
  }
  void Close() {
    Tap("SettingDialog/close");
    AwaitClosed("SettingDialog");
  }
  // Judges by the sprite drawn, so a box that stores the right state but paints the wrong one is
  // caught.
  static bool LooksOn(std::string_view name) {
    const auto box = Find<CheckBox>(name);
    return box->image->sprite == box->stateON;
  }
};
using LanguageTest = SettingsDialogTest;

TEST_F(SettingsDialogTest, EachSwitchFlipsItsOwnSettingAndOpensAsStored) {
  SoundManager& sound = Service<SoundManager>();
  // Both arrays and the names below keep the order music, effects, voices, because they are
  // compared by position.
  const auto stored = [&] { return std::array{sound.IsMusicOn(), sound.IsSFXOn(), sound.IsVoiceOverOn()}; };
  const auto shown = [] { return std::array{LooksOn("music"), LooksOn("effects"), LooksOn("voices")}; };
  Open();
  auto expected = stored();
  for (size_t i = 0; const char* name : {"music", "effects", "voices"}) {
    Tap(name);
    // Only this switch's entry changes, so a tap that also touched a neighbour would fail the
    // comparison.
    expected.at(i++) ^= true;
    EXPECT_EQ(stored(), expected) << name;
    EXPECT_EQ(shown(), expected) << name;
  }
  Close();

  // Changed while the dialog is closed, so the next opening has to read the stored value.
  sound.SetSFXOn(expected.at(1) ^= true);
  Open();
  EXPECT_EQ(shown(), expected);
}

TEST_F(SettingsDialogTest, TheRestoreToastTellsTheOutcomeAndLastsTwoSeconds) {
  const GameGeneralTexts texts;
  Service<Purchaser>();
  Open();
  for (const bool restores : {true, false}) {
    Settings::Override(fmt::format("store: {{restores: {}}}", restores));
    Tap("restore");
    EXPECT_EQ(TextOf("toast_label"), texts.restoringText.Get());
    Wait(1);
    // This tap, one second in, must neither replace the outcome nor start the toast's time again:
    // 2.1 seconds after the first tap it is gone.
    Tap("restore");
    EXPECT_EQ(TextOf("toast_label"), (restores ? texts.restoredSuccessText : texts.restoredFailedText).Get());
    EXPECT_TRUE(Shows("restore_toast"));
    Wait(1.1);
    EXPECT_FALSE(Shows("restore_toast"));
  }
  // Two rounds leave one error, from the one that fails.
  EXPECT_EQ(TakeErrors(), std::vector<std::string>{"Restore failed!"});
}

TEST_F(SettingsDialogTest, AdvertisingChoicesCanBeChangedWhereConsentApplies) {
  Settings::Override("consent: {status: NotRequired}");
  Open();
  EXPECT_FALSE(Shows("ad_privacy"));
  Close();

  Settings::Override("consent: {status: Obtained}");
  Open();
  // Refusing comes first, so the second round also shows that an earlier choice can be changed.
  for (const bool agrees : {false, true}) {
    Tap("ad_privacy");
    ASSERT_TRUE(WaitUntil([] { return Shows("consent_agree"); }));
    Wait(1);
    Tap(agrees ? "consent_agree" : "consent_refuse");
    Wait(0.5);
    EXPECT_EQ(Service<AdConsent>().CanRequestAds(), agrees);
  }

  Settings::Override("consent: {form: Fail}");
  Tap("ad_privacy");
  EXPECT_TRUE(WaitUntil([&] { return WasLogged("Error ShowPrivacyOptionsForm: "); }));
}

TEST_F(SettingsDialogTest, ItLeadsToThePagesAndTheTerms) {
  Open();
  Tap("news");
  Tap("photos");
  const GameConfig& config = Service<GameConfig>();
  // The links stand in the order of the taps, so swapped buttons would show.
  EXPECT_EQ(machine.openedLinks, (std::vector{config.FacebookPageLink, config.InstagramPageLink}));
  Tap("privacy");
  EXPECT_TRUE(WaitUntil([] { return Shows("accept_terms"); }));
}

TEST_F(SettingsDialogTest, ALinkThatWillNotOpenIsSaidSoOnTheScreen) {
  Service<GameConfig>().InstagramPageLink = "photos:larkmoor";
  Open();
  Tap("photos");
  EXPECT_TRUE(machine.openedLinks.empty());
  EXPECT_TRUE(WaitUntil([] { return Shows("info_bottom"); }));
  EXPECT_EQ(TextOf("info_bottom/info_text"), GameGeneralTexts{}.linkFailedText.Get());
  EXPECT_TRUE(WasLogged("Could not open photos:larkmoor"));
  // Carries a node's box into the world, so that boxes under different parents can be compared.
  const auto box = [](std::string_view path) { return Apply(Find(path)->WorldMatrix(), Find(path)->box); };
  Wait(1);
  for (const char* button : {"restore", "privacy", "ad_privacy", "news", "photos"}) {
    EXPECT_FALSE(box("info_bottom").Overlaps(box(button))) << "the note leaves " << button << " in sight";
  }

  // It lies over the dialog that asked for it, so that its close button is the one pressed.
  Wait(1);
  Tap("info_bottom/close");
  EXPECT_FALSE(Shows("info_bottom"));
  EXPECT_TRUE(Shows("SettingDialog"));
}

TEST_F(LanguageTest, TheSettingsMakeWayAndATapChangesEveryTextAtOnce) {
  Open();
  Tap("language");
  AwaitOpen("LocalDialog");
  EXPECT_FALSE(World::Find("SettingDialog"));
  EXPECT_EQ(closings, 1);
  const auto english = Find<Label>("language_en/label"), spanish = Find<Label>("language_es/label");
  EXPECT_TRUE(english->bold && !spanish->bold);
  // Taken while Spanish is unselected. Being chosen enlarges a label 1.07 times, and English must
  // fall back to this size.
  const float plainSize = spanish->size;

  Tap("language_es");
  EXPECT_EQ(TextOf("title_label"), "Idioma");
  EXPECT_TRUE(!english->bold && spanish->bold);
  EXPECT_FLOAT_EQ(english->size, plainSize);
  EXPECT_FLOAT_EQ(spanish->size, 1.07f * plainSize);

  Tap("close");
  AwaitClosed("LocalDialog");
  // Time in which the settings could come back by themselves, which they must not.
  Wait(1);
  EXPECT_FALSE(World::Find("SettingDialog"));
  Open();
  EXPECT_EQ(TextOf("language_name"), "Español");
}

TEST_F(LanguageTest, EveryLanguageHasAButtonAndTheCurrentOneIsMarked) {
  Locale::Select("es");
  DialogsManager::ShowLocaleDialog();
  AwaitOpen("LocalDialog");
  for (const LocaleInfo& locale : Locale::Available()) {
    const auto button = Find<LocaleToggle>("language_" + locale.code);
    EXPECT_EQ(button->localeName->Text(), locale.nativeName);
    EXPECT_EQ(button->isSelected(), locale.code == "es");
  }
  // Marking the current button as the list opens must not itself choose another language.
  EXPECT_EQ(Locale::Selected().code, "es");
}

TEST(LanguageListTest, ItScrollsToTheLanguageAndStandsAtTheTopWithOnlyOne) {
  // The top is 1: with five languages, index 3 is three of four steps down, so 1 - 3/4 = 0.25. A
  // single language leaves no steps to divide by, and gives 1.
  EXPECT_FLOAT_EQ(LocaleDialog::ScrollValueFor(3, 5), 0.25f);
  EXPECT_FLOAT_EQ(LocaleDialog::ScrollValueFor(0, 1), 1);
}

TEST_F(LanguageTest, ALabelTakesEachLanguagesFontWhileEnabled) {
  const auto sign = Load(R"(
Sign:
  Label: {plain: "Hi"}
  LocalizeLabelFontEvent: {font: {en: heading, es: title}, OnUpdateAsset: Label.SetFont}
)");
  const auto font = [&] { return sign->Get<Label>()->font.Name(); };
  EXPECT_EQ(font(), "heading");
  Locale::Select("es");
  EXPECT_EQ(font(), "title");
  // While disabled the label misses the change to English; enabling it again catches up.
  sign->SetActive(false);
  Locale::Select("en");
  EXPECT_EQ(font(), "title");
  sign->SetActive(true);
  EXPECT_EQ(font(), "heading");
}

TEST_F(LanguageTest, TheWheelEnlargesTheMiddleLanguageAndReportsATap) {
  Load(R"(
Wheel:
  Canvas: 0
  children:
    view:
      Rect: {size: 600}
      Scroller: {direction: Vertical}
      LocaleCarouselView: {cellSize: [600, 150], isManualObjectsSet: true, readyCellsForPool: [a, b, c, d, e, f, g, h]}
      children:
        {a: {use: cell}, b: {use: cell}, c: {use: cell}, d: {use: cell},
         e: {use: cell}, f: {use: cell}, g: {use: cell}, h: {use: cell}}
cell: {Image: {}, Label: {}, Button: LocaleCell.Clicked, LocaleCell: {localeNameTxt: ., bg: .}}
)");
  std::string tapped;
  std::vector<LocaleItemData> items = {{"en", "English", 0, ""}, {"es", "Español", 1, ""}};
  items.at(1).OnClickedAction = {this, [&](const LocaleItemData& item) { tapped = item.ToString(); }};
  Find<LocaleCarouselView>("view")->Setup(items);
  Step();
  // The cells are now named after the language they show. The middle one is at 90, which is 1.2
  // times the 75 of its neighbour.
  EXPECT_EQ(Find<Label>("LocLine: en")->size, 90);
  EXPECT_EQ(Find<Label>("LocLine: es")->size, 75);
  Tap("LocLine: es");
  EXPECT_EQ(tapped, "Locale: Español, code: es, index: 1");
}

}  // namespace
}  // namespace test
