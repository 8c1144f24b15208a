/*
 * Plays the briefcase lock and the magnet maze through flicks, held buttons and direct placing of
 * pieces. In the briefcase a wheel reports to the lock when it comes to rest, so the tests differ
 * mainly in whether a roll is allowed to end (Roll) or is cut short (Flick). In the maze the
 * magnet is driven by buttons, carries a ball whose centre it holds, and the blue ball wins at the
 * goal. Both games start with 500 coins, so an unchanged sum means a win by play and a smaller one
 * a paid skip.
 */
#include "bills_stage.h"
#include "engine/physics/body.h"
#include "location/mini_game/mini_game.h"
#include "story/09_bills_house/ball_minigame/magnet_pieces.h"
#include "story/09_bills_house/letter_slots.h"

namespace test {
namespace {

using namespace story::bills_house;

class BillsMiniGamesTest : public BillsStage {
 public:
  static Ref<LetterSlot> Wheel(int index) { return Find<LetterSlot>("wheel_" + std::to_string(index)); }
  /// A quick flick of a wheel: down adds one, up takes one away.
  void Flick(int index, float way) { Swipe(Where("swipe_" + std::to_string(index)), {0, way * 1.2f}); }
  // Positive steps flick down and negative ones flick up. The wait lets each roll come to rest and
  // wrap before the next, which single calls to Flick don't do.
  void Roll(int index, int steps) {
    for (int step = 0; step < std::abs(steps); ++step) {
      Flick(index, steps > 0 ? -1 : 1);
      Wait(0.4);
    }
  }

  static Ref<DraggableMagnetControl> Magnet() { return Find<DraggableMagnetControl>("magnet"); }
  static Ref<Body> BodyOf(std::string_view path) { return Find<Body>(path); }
  void Hold(std::string_view button, double seconds) {
    Press(Where(button));
    Wait(seconds);
    Release();
    Step(2);
  }
};

// The % operator in C++ keeps the sign of the left side, so -11 % 10 is -1, while the wheel needs
// 9.
TEST(LetterSlotWrap, TakesTheTrueRemainderHoweverFarAValueRan) {
  const std::pair<int, int> cases[] = {{0, 0}, {9, 9}, {10, 0}, {-1, 9}, {-2, 8}, {-11, 9}, {21, 1}, {-20, 0}};
  for (const auto& [value, wrapped] : cases) EXPECT_EQ(LetterSlot::Wrap(value), wrapped) << value;
}

// While a wheel rolls, its value may leave 0 to 9. From 9 it goes on to 10 and becomes 0 only at
// rest, so the strip moves one step forward and does not run back through all the digits.
TEST_F(BillsMiniGamesTest, AWheelRollsThroughTenAndWrapsToZeroWhenItStops) {
  OpenWithCoins("to_briefcase");
  const auto wheel = Wheel(0);
  Roll(0, -1);
  EXPECT_EQ(wheel->CurrentValue(), 9) << "up from 0 ends on 9";
  EXPECT_FLOAT_EQ(wheel->Offset(), 9);
  Flick(0, -1);
  Step(3);
  EXPECT_EQ(wheel->CurrentValue(), 10) << "on its way";
  EXPECT_GT(wheel->Offset(), 9);
  Wait(0.5);
  EXPECT_EQ(wheel->CurrentValue(), 0);
  EXPECT_FLOAT_EQ(wheel->Offset(), 0) << "snapped back round";
}

TEST_F(BillsMiniGamesTest, QuickFlicksCutEachOtherShortAndTheWheelStillCountsWhatItShows) {
  OpenWithCoins("to_briefcase");
  const auto wheel = Wheel(2);
  // Eleven flicks up, each before the last roll ends: the last roll alone settles, on 9, which is 9.
  for (int flick = 0; flick < 11; ++flick) Flick(2, 1);
  // No roll has ended yet, so the value has run down to -11. It wraps once, at the end, and -11
  // gives 9.
  EXPECT_TRUE(wheel->IsRolling());
  Wait(0.6);
  EXPECT_FALSE(wheel->IsRolling());
  EXPECT_EQ(wheel->CurrentValue(), 9);
  EXPECT_FLOAT_EQ(wheel->Offset(), 9);
  Roll(2, -4);
  EXPECT_EQ(wheel->CurrentValue(), 5) << "and it goes on counting from there";
  EXPECT_TRUE(wheel->HasRightValueSelected());
}

TEST_F(BillsMiniGamesTest, ARollCutShortPassesTheRightDigitWithoutOpeningTheLock) {
  OpenWithCoins("to_briefcase");
  const auto lock = Find<LetterSlotsController>("briefcase");
  Roll(0, 3);
  Roll(1, 8);
  Roll(2, 4);
  // This roll heads from 4 to 5, the right digit, and the next flick interrupts it after three
  // frames. The wheel ends on 6 without having rested on 5.
  Flick(2, -1);
  Step(3);
  Flick(2, -1);
  Wait(0.6);
  EXPECT_EQ(Wheel(2)->CurrentValue(), 6) << "two steps on";
  EXPECT_FALSE(lock->IsWon()) << "the roll that passed 5 was cut, and told nothing";
  Roll(2, -1);
  EXPECT_TRUE(lock->IsWon());
}

TEST_F(BillsMiniGamesTest, TheRightCodeOpensTheBriefcaseOnceAndARestartPutsTheWheelsBack) {
  OpenWithCoins("to_briefcase");
  Roll(0, 3);
  Roll(1, 8);
  Touch("briefcase/restart_button");
  Step(2);
  EXPECT_EQ(Wheel(0)->CurrentValue(), 0);
  EXPECT_EQ(Wheel(1)->CurrentValue(), 0);
  EXPECT_FLOAT_EQ(Wheel(1)->Offset(), 0);

  const auto lock = Find<LetterSlotsController>("briefcase");
  Listen(lock->OnCodeMatched, "matched");
  Roll(0, 3);
  // Three steps up from 0 end on 7, one short of the 8 this wheel needs, so the lock stays shut
  // even though the other two wheels are right.
  Roll(1, -3);
  Roll(2, 5);
  EXPECT_FALSE(lock->IsWon());
  // The first of these eleven steps already rests on 8 and opens the lock. The ten flicks after it
  // must not announce the match again.
  Roll(1, 11);
  EXPECT_EQ(Heard(), Names{"matched"});
  Flick(2, 1);
  Wait(1);
  EXPECT_EQ(Heard(), Names{}) << "a roll after the win changes nothing";
  ASSERT_TRUE(WaitUntil([] { return CanTouch("sheet_music"); }, 5));
  EXPECT_FALSE(Shows("briefcase_shut"));
  EXPECT_EQ(Coins(), 500);
}

TEST_F(BillsMiniGamesTest, ClosedInTheMiddleOfARollAWheelSettlesAndItsRightCodeStillOpens) {
  OpenWithCoins("to_briefcase");
  Roll(0, 3);
  Roll(1, 8);
  Roll(2, 4);
  // Starts the last step, from 4 to 5, and closes the view two frames later. The wheel has to
  // finish at once, with value and offset both on 5, or it would be left between two digits.
  Flick(2, -1);
  Step(2);
  Touch("briefcase/close_button");
  Step(3);
  EXPECT_EQ(Wheel(2)->CurrentValue(), 5);
  EXPECT_FLOAT_EQ(Wheel(2)->Offset(), 5);
  Touch("to_briefcase");
  SkipTalk();
  EXPECT_TRUE(WaitUntil([] { return CanTouch("sheet_music"); }, 6)) << "the code it settled on is told to the lock";
}

TEST_F(BillsMiniGamesTest, TheBriefcasesPaidSkipRollsEveryWheelHomeAndWins) {
  for (const bool midRoll : {false, true}) {
    SCOPED_TRACE(midRoll ? "in the middle of a roll" : "at rest");
    OpenWithCoins("to_briefcase");
    Roll(0, 7);
    // Wheel 1 is still on its way when the skip is paid, so the skip has to take over a roll that
    // has not ended.
    if (midRoll) Flick(1, 1);
    Touch("briefcase/skip_button");
    EXPECT_LT(Coins(), 500);
    ASSERT_TRUE(WaitUntil([] { return CanTouch("sheet_music"); }, 6));
    for (int wheel = 0; wheel < 3; ++wheel) EXPECT_TRUE(Wheel(wheel)->HasRightValueSelected()) << wheel;
    ReleaseLocation();
  }
}

TEST_F(BillsMiniGamesTest, TheMagnetMovesWhileAButtonIsHeldAndStopsAtOnceOnRelease) {
  OpenWithCoins("to_maze");
  const Vec2 start = Where("magnet");
  Press(Where("button_up"));
  Wait(0.2);
  EXPECT_EQ(Magnet()->MoveInput(), Vec2(0, 1));
  EXPECT_NEAR(BodyOf("magnet")->velocity.y, 3, 1e-3f) << "its speed in the scene";
  Release();
  Step();
  // The velocity has to be exactly zero one frame after the release, so the magnet does not glide
  // on.
  EXPECT_EQ(BodyOf("magnet")->velocity, Vec2(0));
  const Vec2 stopped = Where("magnet");
  Wait(0.5);
  EXPECT_EQ(Where("magnet"), stopped);
  EXPECT_GT(stopped.y, start.y);

  // At a speed of 3, three seconds would carry the magnet 9 units, so it is certain to meet the
  // wall if that is nearer.
  Hold("button_right", 3);
  const Box rightWall = Find<Collider>("wall_3")->Bounds();
  EXPECT_LT(Where("magnet").x + 0.3f, rightWall.min.x + 0.01f) << "the wall stops it";
}

TEST_F(BillsMiniGamesTest, ABallHangsOnTheMagnetWhileItHoldsItsCentreAndFallsWhenLeft) {
  OpenWithCoins("to_maze");
  // Places the magnet relative to the ball, 0.2 to the right by default, which is close enough to
  // hold the ball's centre.
  const auto onBall = [](Vec2 by = Vec2(0.2f, 0)) { Find("magnet")->SetPosition(Where("blue_ball") + by); };
  const auto clicks = [this] { return std::ranges::count(Sounds(), std::string("magnet_attach")); };
  // Asking for the sounds also uses them up. This call drops what was played before, and each
  // later count covers only the time since the previous one.
  clicks();
  onBall();
  Step(3);
  EXPECT_TRUE(Magnet()->IsBlueAttached());
  EXPECT_FALSE(Magnet()->IsRedAttached());
  EXPECT_EQ(BodyOf("blue_ball")->gravityScale, DraggableMagnetControl::kAttachedGravity);
  Hold("button_up", 0.5);
  const float lifted = Where("blue_ball").y;
  EXPECT_TRUE(Magnet()->IsBlueAttached()) << "carried up";
  EXPECT_EQ(clicks(), 1) << "once for the one attachment";

  // From 0.45 above, the magnet no longer holds the centre, so the ball is let go and gets its
  // free gravity back.
  onBall(Vec2(0, 0.45f));
  Step(2);
  EXPECT_FALSE(Magnet()->IsBlueAttached()) << "the centre is just outside";
  EXPECT_EQ(BodyOf("blue_ball")->gravityScale, DraggableMagnetControl::kFreeGravity);
  Wait(1);
  EXPECT_LT(Where("blue_ball").y, lifted - 0.2f) << "it falls";
  onBall();
  Step(2);
  EXPECT_TRUE(Magnet()->IsBlueAttached());
  EXPECT_EQ(clicks(), 1) << "a new attachment clicks again";
}

TEST_F(BillsMiniGamesTest, ARestartPutsThePiecesBackAndStopsABallInFlight) {
  OpenWithCoins("to_maze");
  const Vec2 blue = Where("blue_ball"), red = Where("red_ball"), magnet = Where("magnet");
  Find("magnet")->SetPosition(blue);
  Step(2);
  Hold("button_up", 0.5);
  // Sending the magnet home drops the lifted ball in mid-air. The restart then has a real fall to
  // stop, which the assertion below makes sure of.
  Find("magnet")->SetPosition(magnet);
  Wait(0.15);
  ASSERT_LT(BodyOf("blue_ball")->velocity.y, -0.2f) << "the blue ball is falling";
  Touch("maze/restart_button");
  Step();
  // Putting back the position alone would not do: a ball that kept its velocity would leave its
  // place again in the next frames.
  EXPECT_EQ(BodyOf("blue_ball")->velocity, Vec2(0));
  EXPECT_EQ(BodyOf("red_ball")->velocity, Vec2(0));
  EXPECT_LT(glm::distance(Where("blue_ball"), blue), 0.05f);
  EXPECT_LT(glm::distance(Where("red_ball"), red), 0.05f);
  EXPECT_LT(glm::distance(Where("magnet"), magnet), 0.01f);
  Wait(1);
  EXPECT_LT(glm::distance(Where("blue_ball"), blue), 0.05f) << "and it rests where it started";
}

// The radius is 0.4 and the edge itself does not count. The second case lies off the axes: (0.2,
// 0.3) apart is a distance of about 0.36, which is inside.
TEST(BlueBallGoal, CountsOnlyStrictlyInsideItsRadius) {
  EXPECT_TRUE(BlueBallControl::IsAtGoal({0.39f, 0}, {0, 0}));
  EXPECT_TRUE(BlueBallControl::IsAtGoal({1, 1}, {1.2f, 1.3f}));
  EXPECT_FALSE(BlueBallControl::IsAtGoal({0.41f, 0}, {0, 0}));
  EXPECT_FALSE(BlueBallControl::IsAtGoal({0, 0.4f}, {0, 0}));
}

TEST_F(BillsMiniGamesTest, TheBlueBallAtTheGoalWinsOnceAndTheRedOneNever) {
  OpenWithCoins("to_maze");
  const auto goal = Where("maze_goal");
  const auto ball = Find<BlueBallControl>("blue_ball");
  Listen(ball->OnBallReachedDestination, "reached");
  Find("red_ball")->SetPosition(goal);
  // Without gravity the red ball stays in the goal for the whole wait, so the silence is not due
  // to it falling out.
  BodyOf("red_ball")->gravityScale = 0;
  Wait(0.3);
  EXPECT_EQ(Heard(), Names{});
  // Takes the red ball out of the goal before the blue one is put there, so the two don't push
  // each other.
  Find("red_ball")->SetPosition(Where("wall_4") + Vec2(0, 0.6f));
  Find("blue_ball")->SetPosition(goal + Vec2(0.2f, 0));
  // The ball is put back and stopped every frame, which keeps it 0.2 from the goal, inside the
  // radius, for 20 frames. Without that, gravity could carry it out, and an event repeated on
  // every frame would go unnoticed.
  for (int frame = 0; frame < 20; ++frame) {
    Find("blue_ball")->SetPosition(goal + Vec2(0.2f, 0));
    BodyOf("blue_ball")->velocity = Vec2(0);
    Step();
  }
  EXPECT_EQ(Heard(), Names{"reached"}) << "once, however long it stays";
  EXPECT_TRUE(WaitUntil([] { return CanTouch("marble"); }, 5));
  EXPECT_EQ(Coins(), 500);
}

TEST_F(BillsMiniGamesTest, TheMazesPaidSkipSetsTheBallInTheHoleEvenWhileTheMagnetMoves) {
  for (const bool moving : {false, true}) {
    SCOPED_TRACE(moving ? "while the magnet moves" : "at rest");
    OpenWithCoins("to_maze");
    // In the second pass the magnet is driven left for 0.3 seconds, and the skip follows the
    // release with no wait between them.
    if (moving) Press(Where("button_left"));
    Wait(0.3);
    if (moving) Release();
    Touch("maze/skip_button");
    EXPECT_LT(Coins(), 500);
    ASSERT_TRUE(WaitUntil([] { return CanTouch("marble"); }, 6));
    EXPECT_TRUE(Find<BlueBallControl>("blue_ball")->HasReached());
    ReleaseLocation();
  }
}

}  // namespace
}  // namespace test
