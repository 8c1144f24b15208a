/*
 * Tests features around the main game: time formatting, timed waits, the debug panel, the reward
 * for visiting the social page, cloud records and the price graph. The plain utilities need no
 * game and the waits only a Stage, while ExtrasTest boots the whole game with small tap counts in
 * its settings, so that runs of taps stay short. Touches and pauses drive it, and coins, saved
 * progress and debug flags show the outcome.
 */
#include "core/debug/debug_data.h"
#include "game/debug/experiments.h"
#include "game/social/cloud_save.h"
#include "game/utils/timed_waits.h"
#include "game/utils/utils.h"
#include "support/game_stage.h"

namespace test {
namespace {

TEST(UtilsTest, TimesReadAsOnAClock) {
  // 3725 s is 1 h, 2 min and 5 s. Without the hours it reads 02:05, and 100 hours do not wrap at a
  // day; only the time span form has a field for days.
  EXPECT_EQ(Utils::ConvertSecondsToHumanReadableTime(3725, true, true), "01:02:05");
  EXPECT_EQ(Utils::ConvertSecondsToHumanReadableTime(3725, false, false), "02:05");
  EXPECT_EQ(Utils::ConvertSecondsToHumanReadableTime(3725, true, false), "05");
  EXPECT_EQ(Utils::ConvertSecondsToHumanReadableTime(100 * 3600, true, true), "100:00:00");
  EXPECT_EQ(Utils::ConvertTimeSpanToHumanReadableTime(3907), "01:05:07");
  EXPECT_EQ(Utils::ConvertTimeSpanToHumanReadableTime(2 * 86400 + 9), "02:00:00:09");
}

class TimedWaitTest : public Stage {
 protected:
  /// Of a wait of 2 s whose condition holds for `holdsFor` seconds.
  template <class Kind>
  double Length(double holdsFor) {
    const double start = Time::Now();
    const RoutineHandle routine = StartRoutine(Await<Kind>({this, [=] { return Time::Now() < start + holdsFor; }}));
    WaitUntil([&] { return !routine.IsRunning(); });
    return Time::Now() - start;
  }

  // The condition is taken by value because the coroutine keeps its parameters across suspensions,
  // while a reference could outlive the caller's temporary.
  template <class Kind>
  Routine Await(Predicate condition) {
    co_await Kind(2, condition);
  }
};

TEST_F(TimedWaitTest, OneEndsWithTheEarlierAndTheOtherWithTheLater) {
  for (const double holdsFor : {0.0, 1.0, 3.0}) {
    EXPECT_NEAR(Length<WaitForMinOfSecondsOrWhile>(holdsFor), std::min(holdsFor, 2.0), 0.04);
    EXPECT_NEAR(Length<WaitForMaxOfSecondsOrWhile>(holdsFor), std::max(holdsFor, 2.0), 0.04);
  }
}

class ExtrasTest : public GameStage {
 protected:
  ExtrasTest() {
    SaveProgressUpTo(LocName::AlarmCall);
    machine.settings = "debug: {unlock_taps: 3, coin_taps: 2, coin_bonus: 7}";
    Boot();
  }

  static int Coins() { return Service<ResourceManager>().GetResourceCount(); }
  void TouchTimes(std::string_view path, int times) {
    for (int tap = 0; tap < times; ++tap) Touch(path);
  }
};

TEST_F(ExtrasTest, TheDebugModeIsOnAtEachFullRunOfTaps) {
  // The third tap opens the panel, the fourth closes it and the count begins anew, so the sixth
  // opens it again and leaves it open for the touches below.
  for (int taps = 1; taps <= 6; ++taps) {
    Touch("debug_unlock");
    EXPECT_EQ(IsShown("debug_panel"), taps % 3 == 0) << taps;
    EXPECT_EQ(DebugDataContainer::IsDebugEnabled, taps % 3 == 0) << taps;
  }

  const int before = Coins();
  // Five taps hold two full runs of two, each worth 7; the odd tap pays nothing.
  TouchTimes("debug_coins", 5);
  EXPECT_EQ(Coins(), before + 14);
  Touch("debug_areas");
  EXPECT_TRUE(DebugDataContainer::ShowPlacingArea);
  EXPECT_FALSE(DebugDataContainer::ShowCollider);
  Touch("debug_close");
  EXPECT_FALSE(DebugDataContainer::IsDebugEnabled);
}

TEST_F(ExtrasTest, TheDebugPanelOpensEachDialog) {
  TouchTimes("debug_unlock", 3);
  const std::pair<std::string, std::string> buttons[] = {
      {"debug_rate", "RateDialog"},
      {"debug_promo", "FindDalvoPromoDialog"},
      {"debug_social", "FacebookDialog"},
      {"debug_chapter_end", "PartCompletedDialog"},
      {"debug_coming_soon", "PartCompletedDialog"},
      {"debug_remove_ads", "RemoveAdsDialog"},
      {"debug_offer_500", "OneTimeOfferDialog"},
  };
  for (const auto& [button, dialog] : buttons) {
    Touch(button);
    Touch(dialog + "/close");
    if (IsShown("are_you_sure")) {
      Wait(2);
      Touch(dialog + "/close");
    }
    // Two buttons in a row open a PartCompletedDialog, so the old one must be gone before the next
    // is looked for by name.
    ASSERT_TRUE(WaitUntil([&] { return !World::Find(dialog); }));
  }
  EXPECT_FALSE(IsShown("debug_panel")) << "an offer counts as a tap";
}

TEST_F(ExtrasTest, ComingBackFromThePagePaysOnce) {
  const auto comeBack = [this] {
    engine->SetPaused(true);
    engine->SetPaused(false);
  };
  const std::string scene = R"(
Join:
  Canvas: 300
  FacebookTest: {}
  children: {join: {use: ui_button, click: Join.OnJoinAndGetHintButtonClicked}}
)";
  const int before = Coins();
  Load(scene);
  Step();
  comeBack();
  Touch("join");
  EXPECT_EQ(machine.openedLinks, std::vector{Service<GameConfig>().FacebookPageLink});
  EXPECT_EQ(Coins(), before);

  // The second return, and the scene loaded after a new boot, must find the reward already given.
  comeBack();
  comeBack();
  Boot();
  Load(scene);
  Step();
  EXPECT_EQ(Coins(), before + Service<GameConfig>().coinsCountForRewarded);
}

TEST_F(ExtrasTest, ACloudRecordOnlyEverAddsProgress) {
  const auto restore = [](const GameData& record) {
    // Through the stored form and back, so the test covers the serialised record as well as the
    // merge.
    const std::string stored = GooglePlayCloudSaveManager::SerializeGameData(record);
    MergeIntoProgress(GooglePlayCloudSaveManager::DeserializeGameData(stored), Service<GameConfig>(),
                      Service<ResourceManager>());
  };
  restore({{{GamePartType::ComingSoon, LocName::Gates}, {GamePartType::Part_1, LocName::School}}, 9000});
  // The second record must lower neither the location nor the coins that the first one brought.
  restore(GameData::GetTestValues());
  EXPECT_EQ(DataLocalSaver::GetActiveLocNameEndToEndIndex(), static_cast<int>(LocName::School));
  EXPECT_EQ(Coins(), 9000);
}

TEST_F(ExtrasTest, TheGraphMarksTheFirstOfTheHighestAndStartsOverAtTheEnd) {
  const auto graph = Load("Graph: {SpriteRenderer: {material: Graph}, GraphTest: {sr: .}}")->Get<GraphTest>();
  Wait(2 * 86 + 1);
  EXPECT_EQ(graph->curPrice.front(), graph->totalPrices.front());

  // The 9 lies before the range that begins at index 1. Within it 0.7 is the highest, first at
  // offset 1, and the equal value after it does not take its place.
  graph->totalPrices = {9, 0.2f, 0.7f, 0.7f, 0.1f};
  EXPECT_EQ(graph->updateCurrentPrices(1, 4), 1);
}

}  // namespace
}  // namespace test
