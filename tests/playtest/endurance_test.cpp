// The whole story under bad conditions. Every location that joins story.play is tried by these.

#include <gtest/gtest.h>

#include "engine/save/prefs.h"
#include "playtest/walkthrough.h"

namespace playtest {
namespace {

using engine::Prefs;

constexpr const char* kSave = "prefs.json";

// Opens up the device's machine, so that a test can set its services and storage before the game
// starts.
class Phone : public Device {
 public:
  using Device::Device;
  using Device::machine;

  /// Empty when the walkthrough passes.
  std::string FailureOf(const std::string& walkthrough) {
    // Turns a failure into text, so that comparing it with an empty string prints the reason and
    // the recent log.
    try {
      Walkthrough(*this).Play(ReadWalkthrough(TESTS_FOLDER "/walkthroughs/" + walkthrough));
    } catch (const Failure& failure) {
      return failure.what() + ("\n" + RecentLog());
    }
    return {};
  }
};

template <class Case>
std::string NameOf(const testing::TestParamInfo<Case>& info) {
  // GoogleTest takes only letters, digits and underscores here, and each name in a table must be
  // unique.
  return info.param.name;
}

// One row of the table below. A field left out keeps its default, so a row states just what
// differs from an ordinary run.
struct Conditions {
  const char* name;
  Options options;
  std::string settings;
  platform::ScriptedHttp::Answer web;
  std::vector<std::string> allowedErrors;
};
// GoogleTest finds this by its argument's type and prints the name instead of the struct's raw
// bytes.
void PrintTo(const Conditions& conditions, std::ostream* out) { *out << conditions.name; }

class Story : public testing::TestWithParam<Conditions> {};

TEST_P(Story, CanBeFinished) {
  Phone phone(GetParam().options);
  // All of this is set before the walkthrough begins, so the game meets the conditions from its
  // start.
  phone.machine.settings = GetParam().settings;
  phone.machine.http.otherwise = GetParam().web;
  phone.allowedErrors = GetParam().allowedErrors;
  EXPECT_EQ(phone.FailureOf("story.play"), "");
}

const Conditions kConditions[] = {
    {"At20FramesASecond", {.framesPerSecond = 20}},
    {"At144FramesASecond", {.framesPerSecond = 144}},
    {"InSpanish", {.language = "es"}},
    {"AmongRandomInput", {.seed = 7, .monkeyEvents = 2000}},
    {.name = "WithEveryServiceDown",
     .settings = R"(
store: {available: false, restores: false}
ads: {available: false, fills: false, shows: false}
consent: {updates: false}
analytics: {start: Throw, fetches: false}
attribution: {available: false})",
     .web = {.status = 0},
     .allowedErrors = {"Fire__", "ADS"}},
    {.name = "WithEveryServiceFailingHalfway",
     .options = {.monkeyEvents = 600},
     .settings = R"(
store: {purchase: Decline, restores: false}
ads: {shows: false}
consent: {form: Fail}
analytics: {fetches: false})",
     .web = {.status = 500},
     .allowedErrors = {"GDPR__", "Restore failed!"}},
    {.name = "WithEveryServiceSlow",
     .options = {.monkeyEvents = 600},
     .settings = "{store: {delay: 20}, ads: {delay: 20}, consent: {delay: 20}, analytics: {delay: 20}, "
                 "attribution: {delay: 20}}",
     .web = {.seconds = 9}},
};
// The table must stand above this line, as its values are copied during static initialisation. The
// empty first argument leaves out the prefix: Story.CanBeFinished/InSpanish.
INSTANTIATE_TEST_SUITE_P(, Story, testing::ValuesIn(kConditions), NameOf<Conditions>);

// Plays the story twice on new devices. Anything random or timed that escapes the seed and reaches
// the save would make the two differ.
TEST(Chance, TheSameSeedGivesTheSameSave) {
  const auto finalSave = [] {
    Phone phone({.seed = 11, .monkeyEvents = 300});
    EXPECT_EQ(phone.FailureOf("story.play"), "");
    // Throws if the game never wrote a save, so two missing saves cannot pass as equal.
    return phone.machine.storage.Read(kSave).value();
  };
  EXPECT_EQ(finalSave(), finalSave());
}

/// A save with that value under every kind of key, but for the coins and the tutorial, which are sound.
std::string SaveFullOf(const std::string& value) {
  // The object is left open here and closed at the return. The value goes in as raw JSON, so text
  // has to bring its own quotes.
  std::string save = R"({"coins_count_keyCoins": 77, "tutorial_completed": 1, "location_completed_Tutorial": 1)";
  for (const char* key : {"location_state_AlarmCall",
                          "location_state_DinnerWithFriends",
                          "location_completed_AlarmCall",
                          "loc_hint_state_AlarmCall",
                          "prev_las_loc_opened_Part_1",
                          "is_cut_scene_shown",
                          "is_music_on_key",
                          "is_ad_removed",
                          "selected_locale_key",
                          "ad_consent_answer",
                          "cons",
                          "attribution_customer_id",
                          "level_count_pref_key",
                          "game_quit_key",
                          "time_in_pause",
                          "reward_seconds_count_left",
                          "reward_last_time_entered_in_seconds",
                          "offer_prev_day",
                          "offer_seconds_count_left",
                          "offer_type_to_show",
                          "offer_last_time_entered_in_seconds",
                          "prev_map_selected"}) {
    save += fmt::format(", \"{}\": {}", key, value);
  }
  return save + "}";
}

// A save to start from, and whether its coins and finished tutorial can still be recovered from
// it.
struct Damage {
  const char* name;
  std::string save;
  bool keepsProgress = true;
};
void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

class DamagedSave : public testing::TestWithParam<Damage> {};

TEST_P(DamagedSave, KeepsWhatWasSoundAndCanBeFinished) {
  // Braces, because with parentheses this would declare a function.
  Phone phone{Options()};
  // Written before the launch, so the game finds it as its own earlier save.
  phone.machine.storage.Write(kSave, GetParam().save);
  phone.Launch();
  // Compares two truths, so it also fails if progress appears where none could be kept.
  EXPECT_EQ(Prefs::GetInt("coins_count_keyCoins") == 77, GetParam().keepsProgress);
  EXPECT_EQ(Prefs::GetInt("location_completed_Tutorial") == 1, GetParam().keepsProgress);
  // What starts afresh is the ordinary game once it is past its first location.
  EXPECT_EQ(phone.FailureOf(GetParam().keepsProgress ? "story.play" : "00_tutorial.play"), "");
}

// Binary states its length of 7, as its first byte is a zero that would otherwise end the string.
// DeeplyNested would exhaust the stack of a parser that recurses without a limit. Truncated is cut
// at 150 characters, inside the key location_state_DinnerWithFriends; the coins and the tutorial
// end at character 86, so they must survive. Huge and Negative are the two ends of a 32-bit
// integer, and BeyondRange lies far outside them.
const Damage kDamages[] = {
    {"Empty", "", false},
    {"Binary", std::string("\0\xff\xfe{\"\x01\x80", 7), false},
    {"DeeplyNested", std::string(200'000, '['), false},
    {"Truncated", SaveFullOf("0").substr(0, 150)},
    {"WrongTypes", SaveFullOf(R"({"a": [true, null]})")},
    {"Words", SaveFullOf(R"("[[{\"many")")},
    {"BeyondRange", SaveFullOf("1e300")},
    {"Huge", SaveFullOf("2147483647")},
    {"Negative", SaveFullOf("-2147483648")},
    {"StrayBits", SaveFullOf("1431655765")},
    {"OtherStrayBits", SaveFullOf("-1431655766")},
};
INSTANTIATE_TEST_SUITE_P(, DamagedSave, testing::ValuesIn(kDamages), NameOf<Damage>);

}  // namespace
}  // namespace playtest
