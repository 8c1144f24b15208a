/*
 * Plays through the consent form by tapping its buttons, and writes an event journal to a real
 * folder. The fixture gathers the answers of consent calls in one list, in the order in which they
 * arrive, so a test can check both their number and their errors at its end.
 */
#include <unistd.h>

#include <fstream>

#include "engine/data/settings.h"
#include "platform/services/consent/stand_in_ad_consent.h"
#include "platform/services/event_journal.h"
#include "support/stage.h"

namespace test {
namespace {

using platform::StandInAdConsent;

class StandInTest : public Stage {
 public:
  /// One for each answer: its error's code, or 0.
  std::vector<int> answers;
  AdConsent::Done note{this, [this](const auto& error) { answers.push_back(error ? error->code : 0); }};
};

TEST_F(StandInTest, ARefusalOfConsentIsRememberedUntilThePlayerChangesIt) {
  {
    StandInAdConsent consent;
    consent.ShowFormIfRequired(note);
    Wait(1);
    // The form gives no answer until one of its buttons is tapped.
    EXPECT_TRUE(answers.empty());
    Tap("consent_refuse");
    Wait(1);
  }
  // The first consent object is gone by now, so the next can know of the refusal only from what
  // was stored.
  Restart();
  StandInAdConsent consent;
  consent.ShowFormIfRequired(note);
  Wait(1);
  // Obtained means that the player has answered, not that the answer was yes.
  EXPECT_EQ(consent.Status(), ConsentStatus::Obtained);
  EXPECT_FALSE(consent.CanRequestAds());

  consent.ShowPrivacyOptionsForm(note);
  Wait(1);
  Tap("consent_agree");
  Wait(1);
  EXPECT_TRUE(consent.CanRequestAds());
  // One answer each from the refused form, the call that needed no form, and the privacy options.
  EXPECT_EQ(answers, (std::vector{0, 0, 0}));
}

TEST_F(StandInTest, AConsentErrorIsNoAnswer) {
  Settings::Override("consent: {updates: false, form: Fail}");
  StandInAdConsent consent;
  consent.Update(note);
  consent.ShowFormIfRequired(note);
  Wait(1);
  EXPECT_EQ(answers, (std::vector{2, 3}));
  EXPECT_EQ(consent.Status(), ConsentStatus::Required);
  EXPECT_FALSE(consent.CanRequestAds());
}

TEST_F(StandInTest, TheEventFileGoesOnAcrossRunsInWholeLinesAndStaysBounded) {
  const auto folder = std::filesystem::temp_directory_path() / fmt::format("dalvo_events_{}", getpid());
  // Checks the size of a file and returns the numbers of its events. A line that does not parse is
  // skipped.
  const auto numbersIn = [&](const char* name) {
    EXPECT_LE(std::filesystem::file_size(folder / name), 1000u);
    std::vector<int> numbers;
    std::ifstream file(folder / name);
    for (std::string line; std::getline(file, line);) {
      if (const auto entry = Json::Parse(line)) numbers.push_back((*entry)["values"]["n"].AsInt());
    }
    return numbers;
  };

  // The name holds a line break and a byte that is not valid UTF-8; the entry must still be one
  // line that parses.
  platform::EventJournal(folder, 1000).Write("analytics", "two\nlines \xff", {{"n", 1}});
  // Leaves half an entry with no line break. Were the next entry joined to it, neither would parse
  // and the 2 would be missing.
  std::ofstream(folder / "events.jsonl", std::ios::app) << R"({"time":17)";
  platform::EventJournal journal(folder, 1000);
  journal.Write("analytics", "after_a_crash", {{"n", 2}});
  EXPECT_EQ(numbersIn("events.jsonl"), (std::vector{1, 2}));

  for (int n = 3; n <= 100; ++n) journal.Write("analytics", "more", {{"n", n}});
  EXPECT_EQ(numbersIn("events.jsonl").back(), 100);
  // The old file must end just before the current one begins, so no event is lost or doubled where
  // they meet.
  EXPECT_EQ(numbersIn("events.old.jsonl").back() + 1, numbersIn("events.jsonl").front());
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace test
