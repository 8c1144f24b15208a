/*
 * Runs the advertisement service against the house adapter and checks who is answered and when,
 * whether the sound comes back, and how loading recovers. The tests change the adapter's behaviour
 * through settings and share one counter, which the callback raises at each answer. StartAds
 * brings analytics up first and then leaves a second for the loads.
 */
#include "engine/audio/audio.h"
#include "game/save/data_local_saver.h"
#include "services_stage.h"

namespace test {
namespace {

class AdsTest : public ServicesStage {
 public:
  static AdsManager& Ads() { return Service<AdsManager>(); }
  static bool IsCardOpen() { return bool(World::Find("HouseAd")); }

  void StartAds() {
    StartAnalytics();
    Ads().InitializeAds(true, "test");
    Wait(1);
  }

  // Status 0 stands for no connection. Each state lasts 7 seconds, so that the service notices the
  // loss and then the return, and the call takes 14 seconds in all.
  void Reconnect() {
    machine.http.otherwise.status = 0;
    Wait(7);
    machine.http.otherwise.status = 200;
    Wait(7);
  }

  void Close() {
    Tap("close_ad");
    Step(3);
  }

  int answers = 0;
  Action count{this, [this] { ++answers; }};
};

TEST_F(AdsTest, ARewardedOneWatchedToItsEndPaysOnceAndIsReplaced) {
  StartAds();
  Ads().ShowRewardedVideo(count, "Market");
  EXPECT_TRUE(Audio::IsPaused());
  // Asked while the first one is still showing. It must be dropped, and its callback must not
  // receive the first one's reward.
  Ads().ShowRewardedVideo([] { FAIL() << "A request that showed nothing took the reward"; }, "HintsMarketPanel");
  Wait(4.5);
  EXPECT_EQ(answers, 0);
  Wait(1);
  EXPECT_EQ(answers, 1);
  EXPECT_TRUE(Find("ad_reward_earned")->IsActive());

  bool wasAnnounced = false;
  // Added only now, so that it hears the loading of the replacement and not that of the
  // advertisement being watched.
  Ads().OnRewardedAdLoaded.Add(this, [&] { wasAnnounced = true; });
  Close();
  EXPECT_FALSE(IsCardOpen());
  EXPECT_FALSE(Audio::IsPaused());
  Wait(1);
  // Closing must not pay again: the reward was given when the advertisement reached its end.
  EXPECT_EQ(answers, 1);
  EXPECT_TRUE(wasAnnounced && Ads().IsRewardedVideoReady());
  EXPECT_EQ(TakeEvents("attribution"),
            Lines{R"(ad_revenue {"monetization_network":"house","mediation_network":"house","currency":"USD",)"
                  R"("revenue":0.012,"ad_unit":"house/rewarded","ad_type":"rewarded","placement":"Market"})"});
}

TEST_F(AdsTest, ARewardedOneClosedEarlyOrNotShownEarnsNothing) {
  StartAds();
  Ads().ShowRewardedVideo(count, count);
  Wait(2);
  Close();
  // Together with the 2 seconds watched this passes the point where the reward would have been
  // due, so a late payment would show.
  Wait(5);

  // The advertisement is loaded but refuses to show. Neither callback may run, the sound must not
  // stay paused, and the loaded one stays ready.
  Settings::Override("ads: {shows: false}");
  ASSERT_TRUE(Ads().IsRewardedVideoReady());
  Ads().ShowRewardedVideo(count, count);
  Wait(6);
  EXPECT_EQ(answers, 0);
  EXPECT_FALSE(Audio::IsPaused());
  EXPECT_TRUE(Ads().IsRewardedVideoReady());
}

TEST_F(AdsTest, AReconnectDuringAShowingLosesNeitherTheRewardNorTheSound) {
  // Long enough for the reconnect to fall inside the showing: 14 seconds of it and 7 more make 21,
  // just past the end at 20.
  Restart("ads: {seconds: 20}");
  StartAds();
  Ads().ShowRewardedVideo(count, "Market");
  Reconnect();
  Wait(7);
  Close();
  EXPECT_EQ(answers, 1);
  EXPECT_FALSE(Audio::IsPaused());
}

TEST_F(AdsTest, AnInterstitialAlwaysAnswersButNeverWithinTheCall) {
  Ads().ShowInterstitial(count);
  // Even with nothing loaded the answer comes a frame later, so a caller can finish its own work
  // before its callback runs.
  EXPECT_EQ(answers, 0);
  Step();
  EXPECT_EQ(answers, 1);

  StartAds();
  Ads().ShowInterstitial(count);
  Wait(6);
  // An interstitial answers when it is closed, not when its time has run out.
  EXPECT_EQ(answers, 1);
  EXPECT_FALSE(Audio::IsPaused());
  Close();
  EXPECT_EQ(answers, 2);

  Wait(1);
  Settings::Override("ads: {shows: false}");
  Ads().ShowInterstitial(count);
  Wait(1);
  EXPECT_EQ(answers, 3);
  EXPECT_TRUE(Ads().IsInterstitialLoaded());
}

TEST_F(AdsTest, FailedLoadsAreReportedAndRetriedOnlyByAReconnect) {
  for (const auto& [fault, error] :
       {std::pair{"fills", R"({"errorCode":"2","adType":"rewarded","mediationFramework":"HouseAdapter"})"},
        std::pair{"available", R"({"errorCode":"1","adType":"rewarded","mediationFramework":"nullEmpty"})"}}) {
    SCOPED_TRACE(fault);
    // The doubled braces are literal, so the first row becomes ads: {fills: false}.
    Restart(fmt::format("ads: {{{}: false}}", fault));
    StartAds();
    EXPECT_EQ(TakeEvents("analytics").at(1), std::string("ad_error ") + error);
    EXPECT_EQ(TakeErrors().size(), 1u);

    Settings::Override(fmt::format("ads: {{{}: true}}", fault));
    // Time alone must not bring a retry. The fault is already gone by now, and still nothing is
    // loaded until the reconnect.
    Wait(15);
    EXPECT_FALSE(Ads().IsRewardedVideoReady());
    Reconnect();
    EXPECT_TRUE(Ads().IsRewardedVideoReady() && Ads().IsInterstitialLoaded());
    // In the row for available the start itself had failed, so the reconnect also completes it and
    // reports that. In the other row it had succeeded before.
    EXPECT_EQ(TakeEvents("analytics"), fault == std::string("available") ? Lines{"ad_initialized"} : Lines{});
  }
}

TEST_F(AdsTest, WithAdsRemovedAndNoConsentOnlyAnImpersonalRewardedOneIsLoaded) {
  DataLocalSaver::SaveRemoveAds();
  StartAds();
  EXPECT_FALSE(Ads().IsInterstitialLoaded());
  EXPECT_TRUE(WasLogged(R"(house/rewarded {"npa": "1"})"));
}

TEST_F(AdsTest, AListenerThatThrowsIsNamedAndStopsNoOther) {
  Ads().OnRewardedLoaded.Add([] { throw Error("boom"); });
  Ads().OnRewardedLoaded.Add(count);
  Ads().OnRewardedAdLoaded.Add(count);
  StartAds();
  // One answer comes from the listener behind the throwing one and one from the other event, so
  // the exception stopped neither.
  EXPECT_EQ(answers, 2);
  EXPECT_EQ(TakeErrors(), Lines{"ADS_ SafeInvoke: OnRewardedLoaded listener threw: boom"});
  EXPECT_EQ(
      std::ranges::count(TakeEvents("crash_log"), R"(note {"text":"SafeInvoke crash in OnRewardedLoaded: boom"})"), 1);
}

}  // namespace
}  // namespace test
