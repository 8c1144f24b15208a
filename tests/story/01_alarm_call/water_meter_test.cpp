/*
 * Plays the bathroom water meter by touch and checks its four-digit reading against the time the
 * tap has run. Two clocks matter: Wait lets the scene run, while LookAway moves machine.unixTime
 * between closing the meter and opening it again. The expected readings rest on one start, 0741,
 * and one rate, a unit every three seconds.
 */
#include "home_stage.h"
#include "story/01_alarm_call/water_meter/watermeter.h"

namespace test {
namespace {

using story::alarm_call::Watermeter;

class WaterMeterTest : public HomeStage {
 protected:
  void SetUp() override {
    Play("AlarmCall");
    Go("to_bathroom");
    TouchAndListen("to_meter");
  }

  /// Once the wheels have had time to roll.
  std::string Reading() {
    // The wheels are read left to right, so wheel_3 gives the units. The wait counts too: with the
    // tap on, each call lets the meter run 0.3 s further.
    Wait(0.3);
    std::string digits;
    for (int i = 0; i < 4; ++i) digits += Find<Label>(fmt::format("wheel_{}/current_digit", i))->Text();
    return digits;
  }
  void LookAway(double secondsOnTheClock) {
    Touch("meter/close_button");
    machine.unixTime += secondsOnTheClock;
    Touch("to_meter");
  }
  static bool IsWaterRunning() { return Shows("water_0") || Shows("water_1") || Shows("water_2"); }
  static Ref<Watermeter> Meter() { return Find<Watermeter>("meter"); }
};

TEST_F(WaterMeterTest, ItCountsOnlyWhileTheTapRuns) {
  EXPECT_EQ(Reading(), "0741");
  Touch("tap_handle");
  Wait(1.5);
  EXPECT_TRUE(IsWaterRunning());
  EXPECT_NEAR(Find("wheel_3/drum")->LocalPosition().y, 0.75, 0.05);
  Wait(1.5);
  EXPECT_EQ(Reading(), "0742");
  EXPECT_EQ(HintStepOf("nine"), 2);

  Touch("tap_handle");
  Wait(5);
  LookAway(75);
  EXPECT_FALSE(IsWaterRunning());
  EXPECT_EQ(Reading(), "0742");
}

TEST_F(WaterMeterTest, ItMakesUpForTimeAwayButNotForAClockSetBack) {
  Meter()->ResumeCounting();
  EXPECT_EQ(Reading(), "0741") << "it has never been out of view";
  Touch("tap_handle");
  // 75 s away at 3 s a unit makes 25 units, and 741 + 25 = 766. A day backwards neither adds nor
  // takes off, and counting then goes on from 0766.
  LookAway(75);
  EXPECT_EQ(Reading(), "0766");
  LookAway(-86400);
  EXPECT_EQ(Reading(), "0766");
  Wait(3);
  EXPECT_EQ(Reading(), "0767");
}

TEST_F(WaterMeterTest, TheNineCanBeTakenOnlyAsItPasses) {
  Touch("tap_handle");
  TouchAndListen("units_catcher");
  ASSERT_TRUE(WaitUntil([] { return TakesTouches("nine"); }));
  const double opened = Time::Now();
  Meter()->OnClick();
  EXPECT_FALSE(Meter()->HasNumCollected()) << "the wheel still reads 8";
  ASSERT_TRUE(WaitUntil([] { return !TakesTouches("nine"); }));
  EXPECT_NEAR(Time::Now() - opened, 1.8, 0.05);

  ASSERT_TRUE(WaitUntil([] { return TakesTouches("nine"); }));
  // The nine takes touches for 1.8 s, but the wheel still reads 8 as that time begins. A click at
  // its first moment therefore misses, and one a second later counts.
  Wait(1);
  Meter()->OnClick();
  EXPECT_TRUE(Meter()->HasNumCollected());
  EXPECT_FALSE(Shows("wheel_3"));
  Touch("tap_handle");
  EXPECT_FALSE(IsWaterRunning());
}

TEST_F(WaterMeterTest, AnEarlyCatchEndsThePuzzleToo) {
  Touch("tap_handle");
  ASSERT_TRUE(WaitUntil([] { return TakesTouches("nine"); }));
  Touch("nine");
  EXPECT_TRUE(Find<Findable>("nine")->IsFound());
  EXPECT_FALSE(IsWaterRunning());
  EXPECT_FALSE(Shows("skip_button"));
}

TEST_F(WaterMeterTest, RestartGoesBackToTheFirstReadingAndLeavesTheTap) {
  Touch("tap_handle");
  LookAway(75);
  Touch("restart_button");
  Wait(4);
  EXPECT_EQ(Reading(), "0741");
  EXPECT_EQ(Find("mechanism")->LocalAngle(), 0);
  EXPECT_TRUE(IsWaterRunning());
}

TEST_F(WaterMeterTest, APaidSkipRollsToTheNineAndLeavesItToBeTapped) {
  const int price = Service<GameConfig>().coinsResourceForSkip;
  Touch("tap_handle");
  Touch("skip_button");
  // The amount asked about is one coin more than the skip should leave, so having it would mean
  // the price was not taken in full.
  EXPECT_FALSE(Service<ResourceManager>().HasEnoughResource(Service<GameConfig>().defaultCoinsCount - price + 1));
  Wait(1);
  EXPECT_FALSE(CanTouch("tap_handle"));
  Wait(1.3);
  EXPECT_EQ(Reading(), "0749");
  EXPECT_FALSE(IsWaterRunning());

  Meter()->OnRestartClicked();
  Touch("tap_handle");
  // The skip is paid for, so the meter cannot be left until its nine is taken.
  EXPECT_FALSE(CanTouch("meter/close_button"));
  // Ten seconds would be worth three units if the water ran, so 0749 shows that neither the
  // restart nor the tap set the meter going again.
  machine.unixTime += 10;
  Meter()->ResumeCounting();
  EXPECT_EQ(Reading(), "0749");
  Touch("nine");
  EXPECT_TRUE(Find<Findable>("nine")->IsFound());
  EXPECT_TRUE(CanTouch("meter/close_button"));
}

}  // namespace
}  // namespace test
