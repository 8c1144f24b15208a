/*
 * Picks the lock by tapping each of three pins while it travels through its band, and covers a
 * clean run, a miss and a skip. A miss starts a restart that drops the pins in turn and takes
 * time, so the tests look at the lock both during it and after it. The fixture counts the pins set
 * right and the finishes separately.
 */
#include "school_stage.h"
#include "story/05_school/unlocker/unlocker_mini_game.h"

namespace test {
namespace {

using namespace story::school;

class LockTest : public SchoolStage {
 protected:
  void SetUp() override {
    PlayInside();
    Find("lock")->SetActive(true);
    game = Find<UnlockerMiniGame>("lock");
    game->OnGameFinished.Add(this, [this] { ++finishes; });
    game->OnPinSetRight.Add(this, [this] { ++setRight; });
    Wait(0.6);
    SkipTalk();
  }
  static Ref<LockPin> Pin(int index) { return Find<LockPin>(fmt::format("pin_{}", index)); }
  /// Taps while the active pin is in the middle of its band, or, with `miss`, well below it.
  void TapPin(bool miss = false) {
    const auto pin = Pin(game->ActivePinIndex());
    const float middle = (pin->GapDown() + pin->GapUpper()) / 2;
    // The pin is watched until it is within 0.03 of the middle, or more than 0.05 below the band.
    // Bands start at 0.1 or higher, so there is room for a miss. If the moment never comes, the
    // assertion leaves this helper without a tap.
    ASSERT_TRUE(WaitUntil([&] {
      const float t = pin->Travel();
      return miss ? t < pin->GapDown() - 0.05f : std::abs(t - middle) < 0.03f;
    }));
    Touch("lock_catcher");
  }

  Ref<UnlockerMiniGame> game;
  int finishes = 0, setRight = 0;
};

TEST_F(LockTest, ThreeGoodTapsOpenTheDoorOnceAndLaterTapsDoNothing) {
  for (int pin = 0; pin < 3; ++pin) TapPin();
  EXPECT_EQ(finishes, 1);
  // The third pin is reported by the finish and not by OnPinSetRight, so three good taps count
  // two.
  EXPECT_EQ(setRight, 2);
  game->OnLockClicked();
  EXPECT_EQ(finishes, 1);
  Wait(2);
  EXPECT_TRUE(Shows("to_office"));
  EXPECT_FALSE(Shows("office_door"));
}

TEST_F(LockTest, AMissDropsEveryPinInTurnAndTheLockTakesNoTapMeanwhile) {
  TapPin();
  TapPin();
  const std::array bands{Pin(0)->GapDown(), Pin(1)->GapDown(), Pin(2)->GapDown()};
  TapPin(true);
  EXPECT_TRUE(game->IsRestarting());
  Step(2);
  EXPECT_FALSE(CanTouch("lock_catcher"));
  // At about 0.25 seconds the first pin is down and the second still falling, and by 0.7 the whole
  // restart is over.
  Wait(0.25);
  EXPECT_FLOAT_EQ(Pin(0)->Travel(), 0);
  EXPECT_GT(Pin(1)->Travel(), 0) << "the pins drop one after another";
  Wait(0.45);
  EXPECT_FLOAT_EQ(Pin(1)->Travel(), 0);
  EXPECT_FALSE(game->IsRestarting());
  EXPECT_EQ(game->ActivePinIndex(), 0);
  EXPECT_TRUE(CanTouch("lock_catcher"));
  // The bands stay the same after a miss, so what the player has learned about them still holds.
  for (int pin = 0; pin < 3; ++pin) {
    EXPECT_EQ(Pin(pin)->GapDown(), bands.at(pin)) << "the bands are kept";
    EXPECT_GE(Pin(pin)->GapDown(), 0.1f);
    EXPECT_LE(Pin(pin)->GapUpper(), 1.0f);
  }
}

// A skip stops a restart that is under way, or the restart would drop the pins that the skip has set.
TEST_F(LockTest, ASkipDuringARestartSetsEveryPinAndOpensTheLock) {
  TapPin();
  TapPin(true);
  // Goes a little way into the restart, so that the pick is already hidden and the pins are about
  // to drop when the skip comes.
  Wait(0.1);
  ASSERT_TRUE(game->IsRestarting());
  Touch("lock/skip_button");
  Wait(2);
  EXPECT_EQ(finishes, 1);
  for (int pin = 0; pin < 3; ++pin) EXPECT_TRUE(Pin(pin)->IsInWinGap()) << pin;
  EXPECT_TRUE(Find("pick")->IsActive()) << "the restart that hid it was stopped";
  EXPECT_TRUE(Shows("to_office"));
}

}  // namespace
}  // namespace test
