/*
 * Checks the gauge's angle formula alone, then works the gauge and the elevator inside the played
 * location. Both fixtures walk the hero to the machine in their constructor and keep a reference
 * to its controller. Many checks fall in the middle of a movement, where further presses must be
 * ignored, so the frames and seconds between touches are part of each case. Sounds and heard
 * events are emptied as they are read, so every reading covers what came since the last one.
 */
#include "awakening_stage.h"
#include "location/sides/subloc_switcher.h"
#include "story/10_awakening/apple_control.h"
#include "story/10_awakening/elevator.h"

namespace test {
namespace {

using namespace story::awakening;

// Clockwise means a falling angle, so the sweep is start minus end, brought into the range above 0
// and up to 360. From 10 to 350 gives -340, plus 360 is 20; from 400 to 10 gives 390, less 360 is
// 30; equal angles give 360, not 0.
TEST(GaugeSweepTest, TurnsClockwiseFromStartToEndWithinOneTurn) {
  const struct {
    float start, end, sweep;
  } cases[]{
      {120, -100, 220},                 // over the top of the dial
      {120, 30, 90},                    // less than half a turn: no extra circle
      {10, 350, 20},                    // across zero
      {-90, 90, 180},   {45, 45, 360},  // the same place: a whole turn
      {400, 10, 30},                    // a start beyond a turn
  };
  for (const auto& each : cases) {
    EXPECT_FLOAT_EQ(GaugeSweep(each.start, each.end), each.sweep) << each.start << " to " << each.end;
  }
}

/// The Sheriff at the old man's gauge, which the drop of the gauge and cuff opens.
class GaugeTest : public AwakeningStage {
 public:
  GaugeTest() {
    OpenOutside();
    // The entry is switched on by hand in place of the drop, and this has to come before Go can
    // use it.
    Find("to_gauge")->SetActive(true);
    Go("to_gauge");
    SkipTalk();
    gauge = Find<AppleControl>("gauge");
  }
  static float Needle() { return Find("needle")->LocalAngle(); }
  int Squeaks() { return int(std::ranges::count(Sounds(), "squeak")); }

  Ref<AppleControl> gauge;
};

TEST_F(GaugeTest, FiveSqueezesPumpTheNeedleUpAndTheValveLetsItDownInEighteenSteps) {
  Listen(gauge->OnPressureIncreased, "increased");
  Listen(gauge->OnPressureMeasured, "measured");
  EXPECT_FLOAT_EQ(Needle(), 120);
  // Throws away the sounds of getting here, so that the count below holds the squeezes alone.
  Sounds();
  for (int press = 1; press <= 5; ++press) {
    Touch("bulb");
    Step(3);
    Tap("bulb");  // while the needle moves: nothing, and no sound
    Wait(0.6);
    // Each squeeze turns the needle by 44: 76, 32, -12, -56, -100. Five of them make 220, the full
    // sweep from 120 to -100.
    EXPECT_NEAR(Needle(), 120 - 44 * float(press), 0.01) << press;
  }
  // Ten presses were made, five of them during a movement; five squeaks show that those were
  // ignored.
  EXPECT_EQ(Squeaks(), 5);
  EXPECT_EQ(Heard(), Names{"increased"});
  EXPECT_FALSE(Find<ClickCatcher>("bulb")->IsInteractionEnabled());
  SkipTalk();

  Touch("valve");
  // Still running after 5.9 seconds and over by 11.9; the event comes at the end of the release,
  // not at its start.
  Wait(5.9);
  EXPECT_TRUE(gauge->IsAnimating());
  EXPECT_TRUE(Heard().empty());
  Wait(6);
  EXPECT_EQ(Heard(), Names{"measured"});
  EXPECT_NEAR(Needle(), 120, 0.01);
  EXPECT_FALSE(gauge->IsAnimating());
}

TEST_F(GaugeTest, TheWayOutWaitsForTheNeedleAndAStoppedStepLeavesTheGaugeWorking) {
  for (int press = 0; press < 5; ++press) {
    Touch("bulb");
    Wait(0.6);
  }
  SkipTalk();
  Touch("valve");
  Wait(1);
  Touch("gauge/close_button");
  Wait(1);
  EXPECT_TRUE(IsShown("needle")) << "the release is not walked out of";
  ASSERT_TRUE(WaitUntil([&] { return !gauge->IsAnimating(); }, 12));
  SkipTalk();
  EXPECT_FALSE(IsShown("needle")) << "measured, the gauge puts itself away";

  // Shut by something else halfway through a squeeze, as the clue shuts close-ups: it still takes the next one.
  ReleaseLocation();
  OpenOutside();
  Find("to_gauge")->SetActive(true);
  Go("to_gauge");
  SkipTalk();
  // The earlier reference belongs to the location that was released, so the gauge has to be looked
  // up again.
  gauge = Find<AppleControl>("gauge");
  Touch("bulb");
  Step(5);
  ASSERT_TRUE(gauge->IsAnimating());
  // Hiding the gauge cuts the squeeze short. If it went on counting as animating, the bulb would
  // ignore the next press for good.
  Find("gauge")->SetActive(false);
  Step(2);
  EXPECT_FALSE(gauge->IsAnimating());
  Find("gauge")->SetActive(true);
  Step(2);
  Sounds();
  Touch("bulb");
  Step();
  EXPECT_EQ(Squeaks(), 1);
}

/// Dalvo in the elevator, with the card in its slot.
class ElevatorTest : public AwakeningStage {
 public:
  ElevatorTest() {
    Open({"name_badge"});
    Go("to_elevator");
    SkipTalk();
    elevator = Find<Elevator>("panel");
  }
  // Does by hand what the card brings about: the locked cover goes away and the button beneath
  // takes touches.
  void Unlock() {
    Find("floor_1_locked")->SetActive(false);
    Find<ClickCatcher>("floor_1_button")->EnableInteraction(true);
  }
  void Ride(std::string_view button) {
    Touch(button);
    // A failed ASSERT leaves this helper but not the test that called it, so the checks after a
    // stuck ride still run.
    ASSERT_TRUE(WaitUntil([&] { return !elevator->IsMoving(); }, 5));
    Step();
  }

  Ref<Elevator> elevator;
};

TEST_F(ElevatorTest, TheUpButtonWantsTheCardAndEachFloorOpensItsOwnDoor) {
  EXPECT_TRUE(CanTouch("floor_1_locked"));
  Touch("floor_1_locked");
  EXPECT_TRUE(Says("floorOneLocked"));
  SkipTalk();
  EXPECT_EQ(elevator->CurIndex(), 0);

  Touch("open_button");
  Step();
  EXPECT_TRUE(IsShown("enter_to_corridor"));
  EXPECT_FALSE(IsShown("enter_to_icu"));
  Unlock();
  Touch("floor_1_button");
  Step();
  EXPECT_FALSE(IsShown("enter_to_corridor")) << "the doors shut as it starts";
  EXPECT_FALSE(IsShown("open_button"));
  EXPECT_TRUE(IsShown("arrow_up"));
  // A second press during the ride has no effect, and the index stays at 0 until the ride is over.
  Touch("floor_1_button");
  Wait(0.5);
  EXPECT_EQ(elevator->CurIndex(), 0);
  ASSERT_TRUE(WaitUntil([&] { return !elevator->IsMoving(); }, 3));
  EXPECT_EQ(elevator->CurIndex(), 1);
  EXPECT_TRUE(IsShown("enter_to_icu"));
  EXPECT_FALSE(IsShown("arrow_up"));
  EXPECT_TRUE(IsShown("number_1"));
  EXPECT_FALSE(IsShown("number_0"));
  Touch("floor_1_button");  // the floor it stands at
  Step(3);
  EXPECT_FALSE(elevator->IsMoving());
  Touch("close_button");
  Step();
  EXPECT_FALSE(IsShown("enter_to_icu"));
}

TEST_F(ElevatorTest, NobodyWalksAwayFromARideAndTheSwitcherWaitsForItsEnd) {
  Unlock();
  Touch("floor_1_button");
  Wait(0.3);
  Touch("switch_button");
  Wait(0.3);
  EXPECT_EQ(loc->sublocsController->ActiveSubLoc()->SublocType(), SublocType::Dalvo);
  ASSERT_TRUE(WaitUntil([&] { return !elevator->IsMoving(); }, 3));
  // The early press on the switcher was dropped, not kept for later: Dalvo's side is still shown
  // after the ride, and a new press is needed to leave.
  EXPECT_TRUE(IsShown("enter_to_icu")) << "the ride ends, and opens its door";
  Go("switch_button");
  EXPECT_EQ(loc->sublocsController->ActiveSubLoc()->SublocType(), SublocType::Sheriff);
}

TEST_F(ElevatorTest, TheDownArrowTakenAwayDuringARideDownGoesOutAtOnce) {
  Unlock();
  Ride("floor_1_button");
  // Taken before the removal, because afterwards the elevator's arrowDown points to another node
  // and this one could not be reached through it.
  const Ref<Node> arrow = Find("arrow_down");
  Touch("floor_0_button");
  Step(3);
  ASSERT_TRUE(arrow->IsActive());
  elevator->RemoveArrowDown();
  EXPECT_FALSE(arrow->IsActive());
  ASSERT_TRUE(WaitUntil([&] { return !elevator->IsMoving(); }, 3));
  EXPECT_FALSE(arrow->IsActive());
  EXPECT_EQ(elevator->arrowDown->name, "ArrowDown empty");

  Ride("floor_1_button");
  // The elevator already stands at this floor, so the press starts nothing and the next button
  // works at once.
  Touch("floor_1_button");
  Touch("floor_0_button");
  Step(3);
  EXPECT_FALSE(arrow->IsActive()) << "later rides down show no arrow";
  // Lets the ride down finish; a press made before its end would be ignored and no up arrow would
  // come.
  Wait(2);
  Touch("floor_1_button");
  Step(3);
  EXPECT_TRUE(IsShown("arrow_up")) << "and rides up still do";
}

}  // namespace
}  // namespace test
