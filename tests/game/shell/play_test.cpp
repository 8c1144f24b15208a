/*
 * Plays one location from start to end, out of it and into it again, and checks what is saved,
 * reported and revealed. Finds go into a bit mask in the preferences; once all are in, the clue is
 * activated, and ending the location marks it completed. The trial location stands in for School,
 * so a play is short. Play is used where the opening conversation should be over, Start where it
 * should still be going on.
 */
#include "platform/services/event_journal.h"
#include "support/game_stage.h"

namespace test {
namespace {

constexpr LocName kSchool = LocName::School;
// Bit n belongs to the object at index n, so the cup at index 1 is saved as 0b10.
constexpr int kAllFound = 0b11111;
constexpr const char* kPlayTimeEvent = "level_School_time";

class PlayTest : public GameStage {
 protected:
  PlayTest() {
    UseTrialAsSchool();
    SaveProgressUpTo(kSchool);
  }

  // The listeners need the manager and the journal that Boot makes, so events written during the
  // boot are not in reported.
  void BootAndListen() {
    Boot();
    GameManager::shared->OnGameEndedEvent.Add(this, [this](GamePartType part) { endings.push_back(part); });
    Service<platform::EventJournal>().OnWritten.Add(this, [this](const Json& entry) { reported += entry.Dump(); });
  }

  /// Wherever they lie, and without the effect.
  static void ReportFound(std::initializer_list<int> indices) {
    for (const int index : indices) {
      const auto item = Session().Location()->findableItems.at(index);
      item->OnItemFound.Invoke(item, true);
    }
  }
  static bool IsClueActive() { return Session().Location()->clueItem->IsClueActivated; }
  void Finish() {
    Session().Location()->LocEndPoint(true);
    ASSERT_TRUE(TalkUntil([] { return !Session().Location(); }));
    Wait(1);
  }
  // A plain search through everything reported so far: level_passed is also found in
  // level_passed_replay, so the test of a first play checks besides that replay is absent.
  bool WasReported(std::string_view part) const { return reported.find(part) != std::string::npos; }

  /// The words of the failure, or "started".
  std::string OutcomeOfStarting(LocName name) {
    // Both callbacks write into one list, so a launcher that answers twice, or not at all, gives
    // "2 answers" or "0 answers" instead of a result.
    outcomes.clear();
    Service<LocationStarter>().StartLocation(name, {this, [this](auto) { outcomes.emplace_back("started"); }},
                                             {this, [this](const std::string& words) { outcomes.push_back(words); }});
    Wait(3);
    EXPECT_EQ(Service<SkinService>().CurrentSkin(), SkinService::DefaultSkin());
    return outcomes.size() == 1 ? outcomes.front() : fmt::format("{} answers", outcomes.size());
  }

  std::vector<GamePartType> endings;
  std::string reported;
  std::vector<std::string> outcomes;
};

TEST_F(PlayTest, AFindIsSavedAtOnceAndSurvivesAQuit) {
  BootAndListen();
  Play(kSchool);
  Touch("hall/cup");
  ASSERT_TRUE(WaitUntil([] { return DataLocalSaver::GetLocationState(kSchool) == 0b10; }, 3));

  // The second click must not end the play again: endings holds one part.
  GameManager::shared->BackButtonClicked();
  GameManager::shared->BackButtonClicked();
  Wait(1);
  EXPECT_EQ(endings, std::vector{GamePartType::Part_1});
  EXPECT_FALSE(World::Find("School"));
  EXPECT_FALSE(IsShown("UIGamePlay"));
  EXPECT_FALSE(DataLocalSaver::IsLocationCompleted(kSchool));
  EXPECT_FALSE(WasReported("level_passed"));

  Boot();
  for (const auto& item : Play(kSchool)->findableItems) EXPECT_EQ(item->IsCurrentlyFound(), item->node->name == "cup");
}

TEST_F(PlayTest, TheLastFindRevealsTheClueAndTheEndCompletesTheLocation) {
  BootAndListen();
  Play(kSchool);
  // Five reports but four objects, as 3 comes twice; a mere count would activate the clue here.
  ReportFound({0, 1, 2, 3, 3});
  Wait(8);
  EXPECT_FALSE(IsClueActive());
  ReportFound({4});
  ASSERT_TRUE(WaitUntil(IsClueActive, 10));

  Finish();
  EXPECT_TRUE(DataLocalSaver::IsLocationCompleted(kSchool));
  EXPECT_EQ(endings.size(), 1u);
  EXPECT_TRUE(WasReported("level_passed"));
  EXPECT_FALSE(WasReported("replay"));
  EXPECT_TRUE(WasReported(kPlayTimeEvent));
}

TEST_F(PlayTest, AFirstPlayIsTimedWithItsPauses) {
  BootAndListen();
  Play(kSchool);
  engine->SetPaused(true);
  engine->SetPaused(false);
  Finish();
  EXPECT_TRUE(WasReported(kPlayTimeEvent));
}

TEST_F(PlayTest, APlayLeftWithEverythingFoundResumesIntoTheClueAfterItsOpening) {
  // The top bit belongs to no object, as after an update that took one away.
  DataLocalSaver::SaveLocationState(kSchool, kAllFound | 1 << 9);
  Boot();
  Start(kSchool);
  Wait(8);
  EXPECT_FALSE(IsClueActive());
  EXPECT_TRUE(TalkUntil(IsClueActive, 20));
}

TEST_F(PlayTest, AReplayCountsAnewAndSavesNothing) {
  DataLocalSaver::SaveLocationState(kSchool, kAllFound);
  DataLocalSaver::SaveLocationCompleted(kSchool, true);
  BootAndListen();
  Play(kSchool);
  // The saved mask is full, yet the replay starts from none found: one find must neither activate
  // the clue nor alter the mask.
  ReportFound({0});
  Wait(8);
  EXPECT_FALSE(IsClueActive());
  EXPECT_EQ(DataLocalSaver::GetLocationState(kSchool), kAllFound);

  ReportFound({1, 2, 3, 4});
  ASSERT_TRUE(WaitUntil(IsClueActive, 10));
  Finish();
  EXPECT_TRUE(WasReported("level_started_replay"));
  EXPECT_TRUE(WasReported("level_passed_replay"));
  EXPECT_FALSE(WasReported(kPlayTimeEvent));
}

TEST_F(PlayTest, AQuitVoidsTheRevealWhetherItWaitsOrRuns) {
  Boot();
  for (const bool isRunning : {false, true}) {
    DataLocalSaver::SaveLocationState(kSchool, kAllFound);
    // Start leaves the reveal waiting behind the opening, Play gets past it to where the reveal
    // runs. Either way, leaving must cancel it, or it would activate the clue in the empty play
    // begun below.
    isRunning ? Play(kSchool) : Start(kSchool);
    Wait(0.5);
    GameManager::shared->BackButtonClicked();
    Step(2);
    EXPECT_FALSE(IsTalking()) << "the opening goes on without its location";

    DataLocalSaver::SaveLocationState(kSchool, 0);
    Play(kSchool);
    Wait(8);
    EXPECT_FALSE(IsClueActive()) << isRunning;
    GameManager::shared->BackButtonClicked();
  }
}

TEST_F(PlayTest, TheLauncherAlwaysAnswersOnce) {
  Boot();
  const GameGeneralTexts texts;
  const std::string loadingError = texts.locationLoadingErrorText.Get() + " Reason: Unexpected error occured...";
  Assets::Faults& faults = Assets::Get().faults;
  // Status 0 takes the network away for all cases but the last. A location on the device starts
  // without it, one that is not downloaded gives the no-connection text, and a missing one the
  // loading error.
  machine.http.otherwise = {.status = 0};

  EXPECT_EQ(OutcomeOfStarting(LocName::Part_2_1), loadingError) << "its size is not known";
  faults = {.missing = {"School"}};
  EXPECT_EQ(OutcomeOfStarting(kSchool), loadingError);
  TakeErrors();
  faults = {.notDownloaded = {"School"}};
  EXPECT_EQ(OutcomeOfStarting(kSchool), texts.noConnectionText.Get());

  faults = {};
  EXPECT_EQ(OutcomeOfStarting(kSchool), "started") << "what is on the device needs no network";
  GameManager::shared->BackButtonClicked();
  faults = {.notDownloaded = {"School"}};
  machine.http.otherwise = {};
  EXPECT_EQ(OutcomeOfStarting(kSchool), "started");
}

}  // namespace
}  // namespace test
