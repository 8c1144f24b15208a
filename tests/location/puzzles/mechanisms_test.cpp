/*
 * Checks a clock and a drawer by taps and calls, then two matters that concern puzzles in general:
 * bad settings must fail at load with a usable message, and a scene must be removable while its
 * puzzles are still running. Scenes are laid out as text and components are found by node name.
 * Touch stands for the player, and direct calls stand for other game code.
 */
#include "location/puzzles/clock_mechanism.h"
#include "location/puzzles/drawer.h"
#include "support/item_stage.h"

namespace test {
namespace {

using MechanismsTest = ItemStage;

TEST_F(MechanismsTest, AClockGoesOnAtEachTapAndRoundAtTwelve) {
  Lay(R"(
  clock: {use: clock_face, size: [3, 3], hour: 11, minute: 20, step: 15, children: {minute_hand: {}, hour_hand: {}}})");
  const auto clock = Find<ClockMechanism>("clock");
  // Hands turn clockwise by negative angles, so the angle is negated and wrapped before it is
  // compared with degrees past twelve.
  const auto expectTime = [&](int minutes, float minuteHand, float hourHand) {
    EXPECT_EQ(clock->GetCurrentTime(), minutes);
    EXPECT_FLOAT_EQ(WrapAngle(-Find("minute_hand")->Angle()), minuteHand);
    EXPECT_FLOAT_EQ(WrapAngle(-Find("hour_hand")->Angle()), hourHand);
  };
  // The laid minute 20 does not fit the step of 15 and comes out as 15. The hour hand moves with
  // the minutes: 11.25 * 30 = 337.5 degrees.
  expectTime(11 * 60 + 15, 90, 337.5);
  // Three steps of 15 from 11:15 reach 12:00, which counts as minute 0 rather than 720.
  for (int tap = 0; tap < 3; ++tap) Touch("clock");
  expectTime(0, 0, 0);
  // Hours past twelve wrap as well: 13:30 is 810 minutes, less 720 gives 90, with the hour hand at
  // 1.5 * 30 = 45.
  clock->SetTime(13, 30);
  expectTime(90, 180, 45);
}

TEST_F(MechanismsTest, ADrawerOpensAndShutsByTaps) {
  Lay(R"(
  shut: {use: shut_drawer, size: [2, 1], open: open, changed: lamp.SetActive, Drawer: {disableCloseAudioFX: true}}
  open: {use: open_drawer, size: [2, 2], shut: shut}
  lamp: {})");
  const auto drawer = Find<Drawer>("shut");
  EXPECT_FALSE(Shows("open") || Shows("lamp"));
  Touch("shut");
  EXPECT_TRUE(Shows("open") && Shows("lamp") && !Shows("shut"));
  // The drawer is already open here, so this call must leave it open and the next touch must still
  // shut it.
  drawer->OpenShelf(true);
  Touch("open");
  EXPECT_TRUE(Shows("shut") && !Shows("open") && !Shows("lamp"));
  // Opening, the repeated opening and shutting give one sound in all, with disableCloseAudioFX
  // set.
  EXPECT_EQ(Sounds(), Names{"drawer"});
  drawer->EnableInteraction(false);
  EXPECT_FALSE(CanTouch("shut"));
}

TEST_F(MechanismsTest, WhatIsSetBeforeAScreenIsFirstShownStays) {
  Lay(R"(
  room:
    active: false
    children:
      clock: {use: clock_face, size: [3, 3], children: {minute_hand: {}, hour_hand: {}}}
      desk: {Drawer: {closedState: shut, openedState: open}, children: {shut: {}, open: {active: false}}})");
  // The room is still inactive, so both calls come before its components have first been shown.
  // Start-up work done on activation must not put back the laid time or the shut drawer; two
  // frames give it the chance to run.
  Find<ClockMechanism>("clock")->SetTime(4, 0);
  Find<Drawer>("desk")->Restore();
  Find("room")->SetActive(true);
  Step(2);
  EXPECT_EQ(Find<ClockMechanism>("clock")->GetCurrentTime(), 240);
  EXPECT_TRUE(Shows("open") && !Shows("shut"));
}

TEST_F(MechanismsTest, BrokenSetUpsAreRefusedWithTheirLine) {
  // Each pair holds the fields of a broken node and a piece of text its load error must contain.
  // The fields may refer to the two sound wheels, tapped and swiped, that are laid beside it.
  const std::pair<const char*, const char*> cases[] = {
      {"use: clock_face, size: 2, minuteHand: ., hourHand: ., step: 0", "from 1 to 60"},
      {"use: clock_face, size: 2, minuteHand: ., hourHand: ., step: 61", "from 1 to 60"},
      {"use: safe_wheel, size: 2, highest: 0", "at least two numbers"},
      {"ItemSafeBase: {btns: [tapped], password: [10]}", "never shows 10"},
      {"ItemSafeBase: {btns: [tapped], password: [1, 2]}", "one digit for each wheel"},
      {"use: code_lock, wheels: [swiped], code: [10]", "only 0 to 9"},
      {"use: code_lock, wheels: [swiped], code: [1, 2]", "one digit for each wheel"},
      {"use: lock_wheel, size: 2, start: 12", "start on a digit"},
      {"use: pairs_game, pairs: [[]]", "needs tiles"},
      {"size: 0.5, InputButton: {}", "0.9"},
      {"Rig: {rig: crane}, SkeletalAnimationUtility: dance", "no animation \"dance\""},
      {"Rig: {rig: crane}, SkeletalAnimationUtility: {animation: lift, events: {down: []}}", "no event \"down\""},
  };
  for (const auto& [fields, problem] : cases) {
    // The broken node stands on the fifth line of this text, which is why the error must contain
    // ":5:". Moving a line here means changing that number. Doubled braces are literal ones to
    // fmt, and the innermost pair takes the fields.
    const std::string error = LoadError(fmt::format(R"(Table:
  children:
    tapped: {{use: safe_wheel, size: 2}}
    swiped: {{use: lock_wheel, size: 2}}
    broken: {{{}}})",
                                                    fields));
    EXPECT_TRUE(error.find(problem) != std::string::npos && error.find(":5:") != std::string::npos) << error;
  }
}

TEST_F(MechanismsTest, AnyPuzzleCanBeReleasedAtAnyMoment) {
  // Each moment gets a fresh table, so the removal falls at a different stage of the rolls, glides
  // and timed solutions started below.
  for (const double seconds : {0.0, 0.1, 0.3, 0.6}) {
    const Ref<Node> table = Lay(R"(
  deck: {use: slot, at: [0, 8], reusable: true}
  old: {use: slot_piece, at: [-4, 8], size: 1}
  new: {use: slot_piece, at: [4, 8], size: 1}
  wheel: {use: lock_wheel, at: [0, 4], size: 2}
  lock: {use: code_lock, wheels: [wheel], code: [1], opened: old.Hide}
  digit: {use: safe_wheel, at: [4, 4], size: 1}
  safe: {ItemSafeBase: {btns: [digit], password: [3]}}
  a: {use: pair_tile, size: 1, glow: none}
  b: {use: pair_tile, at: [2, 0], size: 1, glow: none}
  game: {use: pairs_game, pairs: [[a], [b]]}
  clock: {use: clock_face, at: [-4, 0], size: 2, minuteHand: ., hourHand: .}
  shut: {use: shut_drawer, at: [-4, -4], size: 2, open: open}
  open: {use: open_drawer, at: [-4, -4], size: 2, shut: shut}
  start: {at: [4, -4], size: 2, ClickCatcher: [safe.SolveCodeAnimating, game.SkipStepByStep(0.4)]})");
    Carry("old", {0, 8});
    // The deck is reusable, so the second piece sends the first one gliding home, and that glide
    // is under way when the waiting starts.
    Carry("new", {0, 8});
    for (const char* name : {"clock", "shut", "start"}) Touch(name);
    // Turns the single wheel from 0 to 1, its code, so a roll with an action at its end is
    // pending.
    Swipe({0, 4}, {0, 1});
    // The piece is still held when the table goes, so the later MoveTo and Release must cope with
    // a drag whose target no longer exists.
    Press(Where("new"));
    Wait(seconds);
    table->Destroy();
    Step();
    // Discards the sounds made up to the removal; the last check must see only what comes after
    // it.
    Sounds();
    MoveTo({3, 3});
    Release();
    Wait(3);
    EXPECT_EQ(Sounds(), Names{}) << "something ran on";
  }
}

}  // namespace
}  // namespace test
