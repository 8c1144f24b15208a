/*
 * Runs the start of the game under different consent settings and checks which scene it reaches
 * and what the analytics service is told. ConsentsGranted launches the game anew and waits for the
 * consent event. An answer kept in the preferences carries over from one launch to the next unless
 * a test deletes it.
 */
#include "platform/services/event_journal.h"
#include "support/game_stage.h"

namespace test {
namespace {

class StartupTest : public GameStage {
 protected:
  /// Starts the game, and tells how many of its four consents the analytics service is given.
  int ConsentsGranted(const std::string& settings) {
    machine.settings = "consent: " + settings;
    Launch();
    // -1 means that no event has come yet, as 0 is a valid result; after a timeout it is returned
    // and matches no expected count.
    granted = -1;
    Service<platform::EventJournal>().OnWritten.Add(this, [this](const Json& entry) {
      if (entry["service"].AsString() != "analytics_consent") return;
      granted = static_cast<int>(std::ranges::count(entry["values"].Members(), Json(true), &Json::Member::value));
    });
    WaitUntil([this] { return granted >= 0; });
    return granted;
  }

 private:
  int granted = -1;
};

TEST_F(StartupTest, NoErrorCountsAsConsentWhereConsentIsRequired) {
  const std::pair<const char*, int> cases[] = {
      {"{status: NotRequired}", 4},
      {"{status: NotRequired, updates: false}", 4},
      {"{status: Required, form: Agree}", 4},
      {"{status: Required, form: Refuse}", 0},
      {"{status: Required, updates: false}", 0},
      {"{status: Required, form: Fail}", 0},
  };
  for (const auto& [settings, expected] : cases) {
    // Without this, a stored answer would decide the next case in place of its own settings.
    Prefs::DeleteAll();
    EXPECT_EQ(ConsentsGranted(settings), expected) << settings;
  }
  EXPECT_EQ(TakeErrors(), std::vector<std::string>{"GDPR__ Consent form error: the consent form could not be loaded"});
}

TEST_F(StartupTest, AnAnswerStandsAtLaterStarts) {
  for (const auto& [answer, expected] : {std::pair{"{form: Refuse}", 0}, {"{form: Agree}", 4}}) {
    Prefs::DeleteAll();
    ConsentsGranted(answer);
    EXPECT_EQ(ConsentsGranted("{form: Ask}"), expected) << answer;
    // With an answer stored, a failed update changes nothing; without one, the same failure grants
    // 0 where consent is required.
    EXPECT_EQ(ConsentsGranted("{updates: false}"), expected) << answer;
  }
}

TEST_F(StartupTest, AFirstStartAsksForConsentAndOffersTheIntroOnce) {
  Launch();
  Touch("consent_agree");
  Wait(5);
  EXPECT_FALSE(WasLogged("INIT__ 4444")) << "the start went on before the terms were accepted";
  Touch("accept_terms");
  ASSERT_TRUE(WaitUntil([] { return Scenes::CurrentName() != "StartScene"; }));
  EXPECT_EQ(Scenes::CurrentName(), "IntroScene");
  EXPECT_TRUE(WasLogged("ADS__ START"));

  // Killed during the intro.
  DataLocalSaver::SaveTutorialCompleted();
  Launch();
  // The scene left by the first run also differs from StartScene, so the new start has to be seen
  // before its end is awaited.
  ASSERT_TRUE(WaitUntil([] { return Scenes::CurrentName() == "StartScene"; }));
  ASSERT_TRUE(WaitUntil([] { return Scenes::CurrentName() != "StartScene"; }));
  EXPECT_EQ(Scenes::CurrentName(), "MainScene");
  Wait(1);
}

}  // namespace
}  // namespace test
