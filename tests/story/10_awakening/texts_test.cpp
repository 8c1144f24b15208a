/*
 * Measures the location's texts against the boxes they are shown in, in each available language.
 * The talks are split by speaker, because the two sides of one conversation appear in different
 * places: some lines in clouds over a character, the heroes' lines in their panel. The cloud test
 * walks through the location, as each group of clouds is measured on the side or screen it belongs
 * to. The hints and the panel are left to shared helpers.
 */
#include "awakening_stage.h"
#include "engine/text/locale.h"
#include "story/10_awakening/text_data_awakening.h"

namespace test {
namespace {

using namespace story::awakening;

// The texts come from the location that is playing, so a test has to call Open before it asks for
// them.
class TextsTest : public AwakeningStage {
 public:
  const TextData_Awakening& Texts() const { return loc->LocText<TextData_Awakening>(); }

  /// Every other line of a talk, from the first or the second.
  static void AddTurns(std::vector<LocalizedString>& lines, const std::vector<LocationText>& talk, size_t from) {
    // Speakers take turns, so from 0 picks whoever speaks first and from 1 the other: five lines
    // split into 0, 2, 4 and 1, 3. A talk no longer than from adds nothing.
    for (size_t i = from; i < talk.size(); i += 2) lines.push_back(talk.at(i).LocalizedText);
  }
  /// Fails for each line that the cloud cannot hold whole, in any language.
  static void ExpectFit(std::string_view cloud, const std::vector<LocalizedString>& lines) {
    const std::string path(cloud);
    Find(path)->SetActive(true);
    // The cloud and the body inside it have separate switches, and both go on before the label is
    // measured.
    Find(path + "/voiced_body")->SetActive(true);
    const auto words = Find<Label>(path + "/voiced_body/message");
    for (int index = 0; index < std::ssize(engine::Locale::Available()); ++index) {
      engine::Locale::Select(index);
      for (const LocalizedString& line : lines) {
        // Set again after each change of language, so that the words measured are those of the
        // language just selected.
        words->SetText(line);
        // EXPECT lets the loops run on, so one run lists every line that is too long, with its
        // cloud, language and words.
        EXPECT_FALSE(words->Overflows()) << cloud << " in " << engine::Locale::Selected().code << ": " << words->Text();
      }
    }
    // The selected language is shared by the whole program. Without this, whatever runs next would
    // find the last language of the list.
    engine::Locale::Select("en");
    Find(path)->SetActive(false);
  }
};

TEST_F(TextsTest, EveryHintFitsItsSheetInEveryLanguage) {
  Open();
  ExpectEveryHintFitsTheSheet();
}

TEST_F(TextsTest, EveryLineInACloudFitsItWholeInEveryLanguage) {
  Open();
  const auto& texts = Texts();
  ExpectFit("nurse_cloud", {texts.nurse_to_dalvo_1.LocalizedText, texts.nurse_to_dalvo_2.LocalizedText});

  // The old man and the phone belong to the Sheriff's side, and his opening has to be tapped away
  // first.
  Go("switch_button");
  SkipTalk();
  ExpectFit("old_man_cloud", {texts.old_man_on_click_dd.LocalizedText,
                              texts.old_man_on_dragging_water_before_measuring_blood_dd.LocalizedText,
                              texts.old_man_talks_to_sheriff_after_measuring.LocalizedText,
                              texts.old_man_talks_to_sheriff_after_drinking_drags.LocalizedText,
                              LocalizedString::Named("oldManWaits"), LocalizedString::Named("oldManWell")});
  // Both phone clouds are measured with the phone talk switched on, and it is put away again
  // before the walk back to Dalvo.
  Find("phone_talk")->SetActive(true);
  std::vector<LocalizedString> nurse, sheriff;
  // The nurse answers first, so the even lines are hers and the odd ones the Sheriff's.
  AddTurns(nurse, texts.phoneCall, 0);
  AddTurns(sheriff, texts.phoneCall, 1);
  ExpectFit("phone_nurse_cloud", nurse);
  ExpectFit("phone_sheriff_cloud", sheriff);
  Find("phone_talk")->SetActive(false);

  Go("switch_button");
  SkipTalk();
  // Back on Dalvo's side, this goes straight to Phil's room without riding the elevator.
  loc->sublocsController->ScreensController()->SwitchToScreen(2);
  SkipTalk();
  ExpectFit("phil_sleep_cloud", {texts.phil_talks_on_clue_before_music_and_on_each_click.LocalizedText});
  std::vector<LocalizedString> phil;
  // Phil opens this talk, so his are the even lines; Dalvo's odd ones go to the panel in the next
  // test.
  AddTurns(phil, texts.dalvoAndPhilTalk, 0);
  ExpectFit("phil_cloud", phil);
}

TEST_F(TextsTest, EveryLineOfTheHeroesFitsTheirPanelWholeInEveryLanguage) {
  Open();
  const auto& texts = Texts();
  std::vector<LocalizedString> lines{texts.GetLocStartText(SublocType::Dalvo).LocalizedText,
                                     texts.GetLocStartText(SublocType::Sheriff).LocalizedText,
                                     texts.clueReady.LocalizedText,
                                     texts.clueWrongSubloc.LocalizedText,
                                     texts.clueWrongScreen.LocalizedText,
                                     texts.sheriff_enters_ambulance.LocalizedText,
                                     texts.dalvo_enters_elevator_first_time.LocalizedText,
                                     texts.dalvo_enters_icr_first_time.LocalizedText,
                                     texts.dalvo_after_switchig_back_to_him_after_reception_woman_gone.LocalizedText,
                                     texts.sheriffOnPhoneIfNoNumber.LocalizedText,
                                     texts.sheriff_is_going_to_measure_blood_pressure_dd.LocalizedText,
                                     texts.sheriff_finishes_measuring_blood_pressure_2.LocalizedText,
                                     texts.sheriff_starts_drugs_minigame_dd.LocalizedText,
                                     texts.sheriff_starts_lights_minigame.LocalizedText,
                                     texts.dalvo_on_clue_if_he_wants_to_pull_rope_too_ealry.LocalizedText,
                                     texts.drug_medical_card_text.LocalizedText};
  // The turns that belong in the panel are added to the single lines, so one call measures them
  // together.
  AddTurns(lines, texts.wtTalk, 0);
  AddTurns(lines, texts.dalvoAndPhilTalk, 1);
  ExpectEachFitsTheHeroesPanel(lines);
}

}  // namespace
}  // namespace test
