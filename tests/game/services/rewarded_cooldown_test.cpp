/*
 * Checks the cooldown that follows a rewarded ad, both through the button a player sees and
 * through the values the manager keeps. StartGame makes a fresh process: it restarts with the
 * given delay, waits until the remote values are in force and only then loads the scene that needs
 * them. Time spent paused or quit is simulated by moving machine.unixTime by hand, while Wait runs
 * the game itself.
 */
#include "engine/text/label.h"
#include "game/ads/rewarded_time_manager.h"
#include "services_stage.h"

namespace test {
namespace {

class CooldownTest : public ServicesStage {
 public:
  static RewardedTimeManager& Cooldown() { return *RewardedTimeManager::shared; }
  static bool IsButtonEnabled() { return Find<Button>("free_coins")->IsInteractable(); }
  static std::string TimerText() { return Find<Label>("timer_text")->Text(); }

  void StartGame(int cooldownSeconds) {
    Restart(fmt::format("analytics: {{remote_values: [REWARDED_AD_DELAY={}]}}", cooldownSeconds));
    StartAnalytics();
    Load(R"(
Scene:
  Canvas: 1
  children:
    free_coins: {use: [ui_button_green, rewarded_cooldown]}
    cooldown: {RewardedTimeManager: {}}
)");
    Step();
  }
};

TEST_F(CooldownTest, TheButtonIsDisabledAndCountsDown) {
  StartGame(4);
  EXPECT_TRUE(IsButtonEnabled());
  Cooldown().RewardedAdUsed();
  EXPECT_FALSE(IsButtonEnabled());
  // 1.05 s into a cooldown of 4 s leaves 2.95 s: the text rounds up to 3, and the dial shows 2.95
  // / 4, about 0.74.
  Wait(1.05);
  EXPECT_EQ(TimerText(), "00:03");
  EXPECT_NEAR(Find<Image>("timer_dial")->fillAmount, 0.74, 0.02);

  Find("free_coins")->SetActive(false);
  Wait(1);
  Find("free_coins")->SetActive(true);
  EXPECT_EQ(TimerText(), "");
  EXPECT_FLOAT_EQ(Find<Image>("timer_dial")->fillAmount, 0.5f);

  // 1.05 + 1 + 2.1 = 4.15 s since the ad, so the second for which the button was hidden must have
  // counted.
  Wait(2.1);
  EXPECT_TRUE(IsButtonEnabled() && Cooldown().CanUseRewarded());
  EXPECT_FALSE(Find("timer_bg")->IsActive());
}

TEST_F(CooldownTest, TimeAwayIsTakenOffAcrossARestartAndAPause) {
  StartGame(300);
  Cooldown().RewardedAdUsed();
  Wait(10.1);
  engine->Quit();
  machine.unixTime += 50;
  StartGame(300);
  EXPECT_NEAR(Cooldown().TimeLeft(), 240, 2);
  EXPECT_FALSE(IsButtonEnabled());

  engine->SetPaused(true);
  machine.unixTime += 100;
  engine->Quit();
  StartGame(300);
  EXPECT_NEAR(Cooldown().TimeLeft(), 140, 3);

  engine->SetPaused(true);
  machine.unixTime += 400;
  engine->SetPaused(false);
  EXPECT_TRUE(IsButtonEnabled() && Cooldown().CanUseRewarded());
}

TEST_F(CooldownTest, AClockSetBackOrAnUnreadableMomentAddsNoTime) {
  StartGame(300);
  const auto now = static_cast<int64_t>(machine.unixTime);
  // A moment in the future takes nothing off, nor does one that is no number or the smallest
  // int64, whose distance from now would overflow. 40 - 38 leaves 2, while 40 - 39 already counts
  // as ready.
  const struct {
    int savedLeft;
    std::string savedAt;
    int left;
  } cases[] = {
      {0, fmt::to_string(now + 9000), 0}, {40, fmt::to_string(now + 9000), 40}, {40, "12 o'clock", 40},
      {40, "-9223372036854775808", 40},   {40, fmt::to_string(now - 38), 2},    {40, fmt::to_string(now - 39), 0}};
  for (const auto& [savedLeft, savedAt, left] : cases) {
    engine->SetPaused(true);
    // Written between pause and resume, so that these values replace what the pause has saved and
    // the resume reads them.
    Prefs::SetInt(RewardedTimeManager::TIME_LEFT_KEY, savedLeft);
    Prefs::SetString(RewardedTimeManager::LAST_TIME_ENTERED_KEY, savedAt);
    engine->SetPaused(false);
    EXPECT_EQ(Cooldown().CanUseRewarded() ? 0 : Cooldown().TimeLeft(), left) << savedAt;
  }
}

TEST_F(CooldownTest, WithoutTheServiceThereIsNoCooldown) {
  Load("Cooldown: {RewardedTimeManager: {}}");
  Step();
  Cooldown().RewardedAdUsed();
  EXPECT_TRUE(Cooldown().CanUseRewarded());
  EXPECT_EQ(Cooldown().TimeLeftPercent(), 0);
}

}  // namespace
}  // namespace test
