/*
 * Checks what the reports contain: event names and values, the waiting of early events, and the
 * times measured for a level. Events go to two receivers, analytics and attribution, which are
 * read separately. The level tests drive the trackers by hand with a stub location and move the
 * machine's clock in place of playing.
 */
#include "game/analytics/loc_play_time_tracker.h"
#include "game/analytics/location_metrics_tracker.h"
#include "services_stage.h"

namespace test {
namespace {

using AnalyticsTest = ServicesStage;

TEST_F(AnalyticsTest, EarlyEventsWaitForTheServiceAndArriveOnceInOrder) {
  AnalyticsLogger::logLevelStarted(LocName::Tutorial);
  Service<AnalyticsControl>().InitAnalytics();
  Wait(0.3);
  AnalyticsLogger::LogEvent("two words");
  // The service is not ready after 0.3 seconds, so both events are held back for analytics.
  // Attribution does not wait for it and has the level start already.
  EXPECT_EQ(TakeEvents("analytics"), Lines{});
  EXPECT_EQ(TakeEvents("attribution"), Lines{R"(level_started {"loc_name":"Tutorial","loc_number":"0"})"});

  Wait(1);
  AnalyticsLogger::FlushPendingLog();
  // One level start makes two analytics events, by name and by number, and they keep their place
  // before the later event. The space in its name has become an underscore.
  EXPECT_EQ(TakeEvents("analytics"), (Lines{R"(level_started_by_name {"loc_name":"Tutorial"})",
                                            R"(level_started_by_number {"loc_number":"0"})", "two_words"}));
}

TEST_F(AnalyticsTest, NamesAndValuesArriveAsTheReportsExpectThem) {
  StartAnalytics();
  AnalyticsLogger::LogEvent(std::string(40, 'a'));
  // Forty characters pass unchanged, while forty-one are cut to 39.
  AnalyticsLogger::LogEvent(std::string(41, 'b'));
  AnalyticsLogger::LogMiniGameUIAction("Safe", "two words", LocName::School);
  AnalyticsLogger::logLevelCompletedReplay(LocName::AlarmCall);
  AnalyticsLogger::LogHintUsed(LocName::School, "jar", true);
  AnalyticsLogger::LogPurchase(LocName::Robbery, "500");
  EXPECT_EQ(
      TakeEvents("analytics"),
      (Lines{std::string(40, 'a'), std::string(39, 'b'), R"(mini_game_two words {"game_name":"Safe_School"})",
             "level_passed_replay_AlarmCall", "level_passed_replay_1",
             R"(hint_used {"item_name":"School_jar","is_detailed":"True"})", R"(purchase {"loc_value":"3_500"})"}));
  EXPECT_EQ(TakeEvents("attribution"), Lines{});
}

// Each row restarts the game with other settings. The start counts as ended even when the service
// is unavailable or throws, but events are then not sent and the cooldown stays 0. A remote value
// of 90 replaces the default of 2 only if the fetch works.
TEST_F(AnalyticsTest, TheStartAlwaysEndsAndTheCooldownFollowsWhatWorked) {
  const struct {
    const char* settings;
    bool isReady;
    int cooldown;
  } cases[] = {{"{}", true, 2},
               {"{remote_values: [REWARDED_AD_DELAY=90]}", true, 90},
               {"{remote_values: [REWARDED_AD_DELAY=90], fetches: false}", true, 2},
               {"{start: Unavailable}", false, 0},
               {"{start: Throw}", false, 0}};
  for (const auto& [settings, isReady, cooldown] : cases) {
    SCOPED_TRACE(settings);
    Restart(std::string("analytics: ") + settings);
    auto& control = Service<AnalyticsControl>();
    control.InitAnalytics();
    // After 0.4 seconds the start is still running and the cooldown is 0. After 0.8 it must have
    // ended in every row.
    Wait(0.4);
    EXPECT_FALSE(control.IsInitialized());
    EXPECT_EQ(control.GetTimeForRewarded(), 0);

    Wait(0.4);
    EXPECT_TRUE(control.IsInitialized());
    EXPECT_EQ(control.GetTimeForRewarded(), cooldown);
    AnalyticsLogger::LogTutStarted();
    EXPECT_EQ(TakeEvents("analytics").size(), isReady ? 1u : 0u);
    EXPECT_EQ(TakeErrors().size(), isReady ? 0u : 1u);
  }
}

class LevelMetricsTest : public ServicesStage {
 public:
  // The smallest location the trackers can work with: it has only a name.
  struct AlarmCall : location::Location {
    core::LocName LocName() const override { return core::LocName::AlarmCall; }
  };

  void StartLevel() {
    tracker = Load("Metrics: {LocationMetricsTracker: {}}")->Get<LocationMetricsTracker>();
    // Listens before the level starts, because a start can itself send a record, the one left by
    // an earlier quit.
    tracker->OnLevelFinishData.Add(this, [this](const Json& record) { records.push_back(record.Dump()); });
    Step();
    tracker->LocationStarted(level);
  }

  // Moves the clock only while the engine is paused, so the whole span counts as pause.
  void PauseFor(double seconds) {
    engine->SetPaused(true);
    machine.unixTime += seconds;
    engine->SetPaused(false);
  }

  AlarmCall level;
  Ref<LocationMetricsTracker> tracker;
  Lines records;
};

TEST_F(LevelMetricsTest, AWinLeavesPausesOutAndALeaveDoesNot) {
  StartLevel();
  machine.unixTime += 100;
  PauseFor(30);
  // 130 seconds have passed, 30 of them paused, and the win reports 100. The leave further down
  // reports its 30 seconds although all of them were paused. Going back after the win adds no
  // record.
  tracker->LocationFinished(level);
  tracker->OnBackClicked();

  tracker->LocationStarted(level);
  PauseFor(30);
  tracker->OnBackClicked();
  EXPECT_EQ(records,
            (Lines{R"({"level_number":"2","level_name":"AlarmCall","level_count":2,"result":"win","time":100})",
                   R"({"level_number":"2","level_name":"AlarmCall","level_count":3,"result":"leave","time":30})"}));
}

TEST_F(LevelMetricsTest, AQuitIsReportedAtTheNextLevelStart) {
  StartLevel();
  machine.unixTime += 12;
  // Quitting leaves the record in the preferences, since nothing can be sent any more. The next
  // level start sends it once and removes the key.
  engine->Quit();
  Restart();
  EXPECT_EQ(Prefs::GetString("game_quit_key"),
            R"({"level_number":2,"level_name":"AlarmCall","level_count":2,"time":12,"result":"closed_game"})");

  StartLevel();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_NE(records.front().find("closed_game"), std::string::npos);
  EXPECT_FALSE(Prefs::HasKey("game_quit_key"));
  EXPECT_EQ(Prefs::GetInt("level_count_pref_key"), 3);
}

TEST_F(LevelMetricsTest, OnlyARewardedAdvertisementsPauseKeepsThePlayTimeReport) {
  StartAnalytics();
  LocPlayTimeTracker stopwatch;
  // The time is cut to whole seconds, so 3.7 is reported as 3, once as text and once as a number.
  Wait(3.7);
  stopwatch.rewardedShowEvent();
  stopwatch.appPaused(true);
  stopwatch.appPaused(false);
  stopwatch.locFinishedEvent(level, true);
  EXPECT_EQ(TakeEvents("analytics"),
            (Lines{R"(level_AlarmCall_time {"time_s":"3"})", R"(level_AlarmCall_time {"time_d":3})"}));

  // This pause has no rewarded showing announced before it, so the finish reports nothing.
  stopwatch.appPaused(true);
  stopwatch.appPaused(false);
  stopwatch.locFinishedEvent(level, true);
  EXPECT_EQ(TakeEvents("analytics"), Lines{});
}

}  // namespace
}  // namespace test
