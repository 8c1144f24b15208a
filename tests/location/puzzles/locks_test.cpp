/*
 * Plays a wheel lock, a safe and a pressable key by simulated touches, and checks the digits shown
 * and the signals raised. A test lays its scene out as text, finds components by node name, acts,
 * lets time pass with Wait or Step, and then asks Heard() what was raised. Heard() hands over its
 * names and forgets them, so each check covers just the time since the one before.
 */
#include "location/puzzles/code_lock.h"
#include "location/puzzles/safe.h"
#include "support/item_stage.h"

namespace test {
namespace {

class LocksTest : public ItemStage {
 protected:
  // The code is spliced into the scene as text, so it must be a list with one digit for each of
  // the two wheels, such as "[9, 1]". A match is then heard as "open".
  Ref<CounterSlotCodeControl> LayLock(const std::string& code) {
    Lay(R"(
  left: {use: lock_wheel, at: [-2, 0], size: [2, 3]}
  right: {use: lock_wheel, at: [2, 0], size: [2, 3], window: pane}
  pane: {at: [2, 0.5], size: [1.6, 2]}
  lock: {use: code_lock, wheels: [left, right], code: )" +
        code + "}");
    const auto lock = Find<CounterSlotCodeControl>("lock");
    Listen(lock->OnCodeMatched, "open");
    return lock;
  }

  static std::string Digit(const std::string& wheel) { return Find<Label>(wheel + "/wheel_digit")->Text(); }
};

TEST_F(LocksTest, ATapOnEitherArrowTurnsTheWheel) {
  LayLock("[9, 1]");
  // The wheel starts on 0 and its centre is at y 0: three taps above it and one below give 0 + 1 +
  // 1 - 1 + 1 = 2.
  for (const float y : {0.4f, 0.4f, -0.4f, 0.4f}) Tap(Vec2(-2, y));
  Wait(0.5);
  EXPECT_EQ(Digit("left"), "2");
}

TEST_F(LocksTest, SwipesTurnTheWheelsAndTheCodeOpensAfterItsRoll) {
  LayLock("[9, 1]");
  // A sideways swipe must not turn the wheel. The downward one takes it from 0 round to 9.
  Swipe({-2, 0}, {1, 0});
  Swipe({-2, 0}, {0, -1});
  Wait(0.5);
  EXPECT_EQ(Digit("left"), "9");
  // Faster than they roll.
  for (const float way : {1, -1, 1, -1}) Swipe({-2, 0}, {0, way});
  Wait(0.5);
  EXPECT_EQ(Digit("left"), "9");
  EXPECT_TRUE(IsNear("left/wheel_digit", {-2, 0}));
  // One click for the downward swipe and four for the quick ones; the sideways swipe adds none.
  EXPECT_EQ(Sounds(), Names(5, "lock_click"));

  // This completes 9 and 1. Both wheels stop taking touches at once, but the signal waits for the
  // roll, which ends between 0.3 and 0.45 s.
  Swipe({2, 0}, {0, 1});
  EXPECT_FALSE(CanTouch("left") || CanTouch("right"));
  Wait(0.3);
  EXPECT_EQ(Heard(), Names{});
  Wait(0.15);
  EXPECT_EQ(Heard(), Names{"open"});
  // The right wheel's digit rests at the centre of its pane, y 0.5, while the left wheel has no
  // window and centres on itself.
  EXPECT_TRUE(IsNear("right/wheel_digit", {2, 0.5}));
}

TEST_F(LocksTest, SolveAndRestartRollThroughTheDigitsBetween) {
  const auto lock = LayLock("[2, 4]");
  lock->scrollSpeed = 0.8f;
  // Steps 110 frames and appends a digit only when it differs from the last one noted, so a full
  // roll reads as a run such as "01234". The pane is 2 high around y 0.5, so its lower edge is at
  // -0.5, and a digit may change only beneath that.
  const auto digitsSeen = [this] {
    std::string seen = Digit("right");
    for (int frame = 0; frame < 110; ++frame, Step()) {
      if (!seen.ends_with(Digit("right"))) {
        seen += Digit("right");
        EXPECT_LT(Where("right/wheel_digit").y, -0.5) << "a digit changes below the window";
      }
    }
    return seen;
  };
  lock->Solve();
  EXPECT_EQ(digitsSeen(), "01234");
  EXPECT_EQ(Heard(), Names{"open"});
  lock->Solve();
  EXPECT_EQ(Heard(), Names{"open"}) << "at once, with nothing to roll";
  lock->Restart();
  EXPECT_EQ(digitsSeen(), "43210");
  EXPECT_TRUE(IsNear("right/wheel_digit", {2, 0.5}) && !CanTouch("right"));

  // Restore sets the solved digits without a roll and raises nothing, unlike Solve.
  lock->Restore();
  EXPECT_EQ(Digit("left") + Digit("right"), "24");
  EXPECT_EQ(Heard(), Names{});
}

TEST_F(LocksTest, ASafeStartsWrongAndIsTappedOrSolvedOpen) {
  Lay(R"(
  left: {use: safe_wheel, at: [-2, 0], size: [1, 1], highest: 1}
  right: {use: safe_wheel, at: [2, 0], size: [1, 1]}
  door: {}
  safe: {ItemSafeBase: {btns: [left, right], password: [0, 9], doorClosed: door, OnSafeUnlocked: safe.OpenSafe(true)}})");
  const auto safe = Find<ItemSafeBase>("safe");
  Listen(safe->OnSafeUnlocked, "open");
  // The left wheel has only 0 and 1, so a start that avoids the password is forced to the other
  // digit. Forty rounds give a wrong start on the right wheel many chances to show up. The last
  // round, 39, leaves the password at 1 and 9.
  for (int round = 0; round < 40; ++round) {
    safe->SetUp({round % 2, 9});
    ASSERT_EQ(Digit("left"), round % 2 ? "0" : "1");
    ASSERT_NE(Digit("right"), "9");
  }
  Tap("left");
  for (int tap = 0; tap < 9 && Shows("door"); ++tap) Tap("right");
  EXPECT_EQ(Digit("left") + Digit("right"), "19");
  EXPECT_EQ(Heard(), Names{"open"});

  // One more tap turns 9 round to 0, nine steps from the password again. Solving takes 0.4 + 8 *
  // 0.18 = 1.84 s, so nothing may be heard 0.1 s before that.
  Tap("right");
  EXPECT_EQ(Digit("right"), "0");
  safe->StartRoutine(safe->SolveCodeAnimating());
  Wait(0.4 + 8 * 0.18 - 0.1);
  EXPECT_EQ(Heard(), Names{});
  Wait(1);
  EXPECT_EQ(Heard(), Names{"open"});
  EXPECT_THROW(safe->SetUp({2, 0}), Error);
}

TEST_F(LocksTest, AKeyShowsItsPressAndReportsItsValueOnRelease) {
  Lay(R"(
  key: {size: [1, 1], InputButton: {pressedState: down, onClickAction: crane.Loop(lift)}}
  down: {active: false, SpriteRenderer: {}}
  crane: {Rig: {rig: crane}})");
  const auto down = Find<SpriteRenderer>("down");
  EXPECT_FALSE(down->IsRunning());
  Press({0, 0});
  // While the key is held its pressed picture shows, but the crane has no animation yet: the
  // action belongs to the release.
  EXPECT_TRUE(down->IsRunning() && !Find<Rig>("crane")->Current());
  Release();
  EXPECT_FALSE(down->IsRunning());
  EXPECT_EQ(Find<Rig>("crane")->AnimationName(), "lift");
}

}  // namespace
}  // namespace test
