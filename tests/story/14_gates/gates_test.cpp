/*
 * Plays the gates and the hill behind them, with the puzzles found there: the call at the plate,
 * the ant, the lamp, the stone dial, the box of lights, the telescope and the archery. A chain of
 * fixtures does the walking: one enters, another crosses to the hill, and those for the stone and
 * the archery also open their game and keep its controls. Many tests act inside a short timed
 * state, such as a rejection or a reload, so the lengths and the order of the waits are part of
 * what they check.
 */
#include "gates_stage.h"
#include "location/location.h"
#include "location/mini_game/mini_game.h"
#include "story/14_gates/ant_control.h"
#include "story/14_gates/archery/archery_control.h"
#include "story/14_gates/archery/archery_targets.h"
#include "story/14_gates/box_control.h"
#include "story/14_gates/loc_gates.h"
#include "story/14_gates/stone_spin_2d.h"
#include "story/14_gates/telescope_control.h"

namespace test {
namespace {

using namespace story::gates;

// Enters with no finds. Tests that need a list of finds, or that enter by themselves, use
// GatesStage directly, so that the location is not played twice.
class GatesTest : public GatesStage {
 protected:
  void SetUp() override { Enter(); }
};

TEST_F(GatesTest, TheTalkAtTheGatesSendsDalvoUpTheHillAndThePlateStartsOneCallOnly) {
  Wait(3);
  EXPECT_FALSE(Shows("dalvo_figure")) << "he walked off when the talk ended";
  const auto loc = Find<LocGates>("Gates");
  EXPECT_EQ(HintStepOf("glove"), 1);
  int ends = 0;
  loc->OnWalkieTalkieEnd.Add(this, [&ends] { ++ends; });
  Touch("plate_tap");
  Wait(0.5);
  // Called while the talk begun by the tap is still running, and so ignored. The call further down
  // comes after the end and starts nothing either, so the end event is counted once in all.
  loc->ShowMetalPlateDialog();
  SkipTalk();
  Wait(1);
  SkipTalk();
  EXPECT_EQ(ends, 1) << "a second call would have run over the first";
  loc->ShowMetalPlateDialog();
  Wait(1);
  EXPECT_FALSE(IsTalking());
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(Find<ItemInter>("metal_plate")->IsInteractionEnabled());
  EXPECT_EQ(HintStepOf("glove"), 2) << "the hint moves on to the swipe";
}

TEST_F(GatesStage, AResumedPlayLeavesEachFindsPuzzleDoneAndTheAntAtRest) {
  Enter({"glove", "pickaxe", "token", "rosette", "apple", "helmet"});
  EXPECT_TRUE(Shows("plate_hanging") && !Shows("metal_plate") && !Shows("plate_tap"));
  EXPECT_TRUE(Shows("lamp_hung") && !Shows("dark") && !Shows("lamp"));
  SwitchSides();
  EXPECT_TRUE(Shows("branch_laid") && Shows("stump_cut") && !Shows("branch") && !Shows("branch_on_stump"));
  // Long enough for an ant that still walked to set off and be seen away from its resting place;
  // in the next test it sets off within six seconds.
  Wait(12);
  EXPECT_TRUE(Find<AntControl>("ant_control")->HasArrived());
  EXPECT_TRUE(IsNear("ant", Where("ant_findable"))) << "the ant walks no more";
  EXPECT_TRUE(Shows("nut_on"));
  EXPECT_TRUE(Find<Collider>("to_telescope")->IsEnabled());
  EXPECT_TRUE(Shows("straw_standing") && !Shows("tree_apple"));
  Go("to_hut");
  SkipTalk();
  EXPECT_FALSE(Shows("axe") || Shows("nut") || Shows("coat"));
}

TEST_F(GatesStage, TheAntTurnsBackAtTheCrackUntilTheBranchLiesOverIt) {
  Enter();
  SwitchSides();
  const auto ant = Find<AntControl>("ant_control");
  // The start of the walk is awaited before its end. The ant rests at first, so waiting for the
  // end alone would pass at once.
  ASSERT_TRUE(WaitUntil([&] { return ant->IsWalking(); }, 6));
  ASSERT_TRUE(WaitUntil([&] { return !ant->IsWalking(); }, 8));
  EXPECT_TRUE(IsNear("ant", Where("ant_end")));
  EXPECT_FALSE(Shows("token"));
  // The branch laid while the ant waits is used on its next walk.
  Find<ItemInter>("branch")->SetPlaced(true);
  // The limit covers the rest of the ant's pause, up to six seconds, and a whole walk of up to
  // eight.
  ASSERT_TRUE(WaitUntil([&] { return ant->HasArrived(); }, 14));
  EXPECT_TRUE(Shows("token"));
  EXPECT_TRUE(Find<ItemInter>("token")->IsInteractionEnabled());
}

TEST_F(GatesTest, TheSignShowsOverTheDarkWhileTheLampIsCarriedAndGoesBackUnderItAfter) {
  const auto sign = Find<SpriteRenderer>("sign");
  // Layer and order are noted before the press, because both must come back exactly after the
  // drag.
  const auto before = std::pair(sign->sortingLayer, sign->sortingOrder);
  Press(Where("lamp"));
  MoveTo(Where("lamp") + Vec2(1, 0));
  EXPECT_EQ(sign->sortingLayer, SortingLayer::VeryTop);
  MoveTo(Where("lamp") + Vec2(2, 0));
  Release();
  Step(2);
  EXPECT_EQ(std::pair(sign->sortingLayer, sign->sortingOrder), before) << "its own sorting, given back";
  // The lamp was let go away from its place, so the dark stays and the sign has to go back beneath
  // it.
  EXPECT_TRUE(Shows("dark"));
}

class StoneTest : public GatesStage {
 protected:
  void SetUp() override {
    Enter();
    Open("to_stone");
    dial = Find<StoneSpin2D>("dial");
    game = Find<MiniGame>("stone");
  }
  // Sets the dial's angle directly instead of dragging it, then presses the real check button, so
  // the check goes the way a player's would.
  void Check(float angle) {
    dial->node->SetAngle(angle);
    Touch("check_button");
    Step(2);
  }
  Ref<StoneSpin2D> dial;
  Ref<MiniGame> game;
};

TEST_F(StoneTest, AnglesCountAlongTheShorterArcWithinTheTolerance) {
  // Wrap brings an angle into the range above -180 and up to 180: 352 becomes -8, and both ends of
  // the half turn become 180, so one direction has one value.
  EXPECT_FLOAT_EQ(StoneSpin2D::Wrap(352), -8);
  EXPECT_FLOAT_EQ(StoneSpin2D::Wrap(180), 180);
  EXPECT_FLOAT_EQ(StoneSpin2D::Wrap(-180), 180);
  // The tolerance is ten degrees with its edge included: 40 is accepted for 30, and 40.1 is not.
  // Across zero, 355 - 3 = 352 wraps to -8 and is accepted; 270 and -90 differ by a full turn,
  // which wraps to 0.
  for (const auto& [target, at, accepted] : std::vector<std::tuple<float, float, bool>>{
           {30, 40, true}, {30, 40.1f, false}, {30, 20, true}, {30, 19.9f, false}, {355, 3, true}, {270, -90, true}}) {
    EXPECT_EQ(std::abs(StoneSpin2D::Wrap(target - at)) <= dial->tolerance, accepted) << target << " at " << at;
  }
}

TEST_F(StoneTest, ThreeRightAnglesWinAndAWrongOneLightsRedForASecondAndStartsAgain) {
  // The three angles are 30, 270 and 60. 275 passes, being 5 degrees off, while 100 is 40 degrees
  // from 60 and is rejected.
  Check(30);
  EXPECT_TRUE(Shows("light_0"));
  Check(275);
  EXPECT_TRUE(Shows("light_1"));
  Check(100);
  EXPECT_TRUE(dial->IsRejecting());
  EXPECT_TRUE(Shows("wrong_2") && Shows("red_ring"));
  EXPECT_TRUE(Find<Location>("Gates")->AreWaysOutHeld()) << "the red light holds the way out";
  Wait(1.2);
  EXPECT_FALSE(Shows("light_0") || Shows("wrong_2") || Shows("red_ring"));
  // The blocker's collider is on while the field must not be touched, so its being off means the
  // dial can be used again.
  EXPECT_TRUE(Find<Collider>("stone/field_blocker")->IsEnabled() == false) << "the field is switched on again";
  // The rejection put out the lights of the right angles too, so the row begins again from the
  // first.
  Check(30);
  Check(270);
  Check(60);
  EXPECT_TRUE(dial->Unlocked());
  dial->node->SetAngle(0);
  dial->CheckCombination();
  EXPECT_TRUE(dial->Unlocked()) << "a check after the last angle changes nothing";
}

TEST_F(StoneTest, ASkipBoughtDuringTheRejectionTurnsThroughAllThreeAndWins) {
  Check(200);
  ASSERT_TRUE(dial->IsRejecting());
  // The skip comes 0.3 seconds into the rejection's second, so the moment when the rejection would
  // reset the dial falls within the 1.5 seconds waited below.
  Wait(0.3);
  Touch("stone/skip_button");
  Step();
  Wait(1.5);
  EXPECT_TRUE(Shows("light_0")) << "the rejection's end did not put the dial back";
  ASSERT_TRUE(WaitUntil([&] { return dial->Unlocked(); }, 6));
  ASSERT_TRUE(WaitUntil([&] { return Shows("pocket_watch"); }, 6));
}

TEST_F(StoneTest, TheRestartPutsTheDialBackAtRestWithEveryLightOut) {
  Check(30);
  dial->node->SetAngle(123);
  Touch("stone/restart_button");
  EXPECT_FALSE(Shows("light_0"));
  // The angle is wrapped before it is compared, since a dial at rest may also read just under 360,
  // which is as near to zero.
  EXPECT_NEAR(StoneSpin2D::Wrap(dial->DialAngle()), 0, 0.01f);
  Check(30);
  EXPECT_TRUE(Shows("light_0")) << "the first angle is asked for again";
}

TEST_F(StoneTest, ClosedInTheRejectionsSecondTheDialWorksWhenOpenedAgain) {
  Check(200);
  // The close button is held; were the view to go anyway, the rejection finishes as it goes.
  Find("stone")->SetActive(false);
  // Two steps are far shorter than the rejection's second: Check takes as many and still finds the
  // dial rejecting. The clean state below therefore comes from the closing and not from time
  // running out.
  Step(2);
  Find("stone")->SetActive(true);
  Step(2);
  EXPECT_FALSE(Find<Collider>("stone/field_blocker")->IsEnabled());
  EXPECT_FALSE(Shows("red_ring"));
  Check(30);
  EXPECT_TRUE(Shows("light_0"));
}

class HillTest : public GatesStage {
 protected:
  void SetUp() override {
    Enter();
    SwitchSides();
  }
};

TEST_F(HillTest, TheBoxStartsWrongAndItsLightsSwitchAgainAndAgainUntilThePatternOpensIt) {
  Go("to_hut");
  SkipTalk();
  Open("to_box");
  const auto box = Find<BoxControl>("box");
  EXPECT_TRUE(box->IsLit(0, 0)) << "the corners start lit";
  // Each touch switches the light over: from off it goes on, off and on again, so an odd number of
  // touches leaves it lit.
  for (const char* cell : {"cell_01", "cell_01", "cell_01"}) Touch(cell);
  EXPECT_TRUE(box->IsLit(0, 1));
  Touch("box/restart_button");
  // The restart puts out every light checked here, the corner included; it does not bring back the
  // lit corners of the start.
  EXPECT_FALSE(box->IsLit(0, 0) || box->IsLit(0, 1));
  // The pattern is 01, 10, 11 and 12 lit with the rest dark. Three of the four leave the box shut,
  // and the fourth opens it without a further button.
  for (const char* cell : {"cell_01", "cell_10", "cell_11"}) Touch(cell);
  EXPECT_FALSE(box->IsOpen());
  Touch("cell_12");
  EXPECT_TRUE(box->IsOpen());
  EXPECT_TRUE(Shows("drawer_open"));
}

TEST_F(HillTest, TheBoxsSkipLightsThePatternAndOpensIt) {
  Go("to_hut");
  SkipTalk();
  Open("to_box");
  // One cell of the pattern is lit beforehand and the corners are still lit. A skip that merely
  // switched the cells over would put out 01 and leave 00 on.
  Touch("cell_01");
  Touch("box/skip_button");
  const auto box = Find<BoxControl>("box");
  EXPECT_TRUE(box->IsOpen());
  for (const auto& [i, j, lit] : std::vector<std::tuple<int, int, bool>>{
           {0, 0, false}, {0, 1, true}, {1, 0, true}, {1, 1, true}, {1, 2, true}, {2, 1, false}}) {
    EXPECT_EQ(box->IsLit(i, j), lit) << i << j;
  }
  ASSERT_TRUE(WaitUntil([&] { return Shows("map"); }, 6));
}

TEST_F(HillTest, TheStarCanBeTappedOnlyWhileWhollyInTheEyepiece) {
  // The collider is switched on by hand, which spares the play that would otherwise lead to the
  // telescope.
  Find("to_telescope")->Get<Collider>()->SetEnabled(true);
  Open("to_telescope");
  const auto view = Find<TelescopeControl>("view");
  EXPECT_FALSE(Find<ItemInter>("rosette")->IsInteractionEnabled()) << "locked at the start";
  const Vec2 start = Find("view")->Position();
  Press(Find("go_down")->Position());
  Wait(0.5);
  Release();
  Step();
  // Half a second at 7 units a second gives 3.5 units. The margin leaves room for the steps at
  // either end of the press.
  EXPECT_NEAR(Find("view")->Position().y - start.y, 3.5f, 0.3f)
      << "7 units a second, the view sliding up as the telescope turns down";
  EXPECT_FALSE(Find<ItemInter>("rosette")->IsInteractionEnabled());
  Press(Find("go_down")->Position());
  Wait(3);
  Release();
  Press(Find("go_right")->Position());
  Wait(3);
  Release();
  Step();
  EXPECT_TRUE(view->IsStarInView());
  // Whether the star can be taken follows the view: it was locked at the start and halfway down,
  // and is unlocked once the star is in the eyepiece.
  EXPECT_TRUE(Find<ItemInter>("rosette")->IsInteractionEnabled());
}

class ArcheryTest : public HillTest {
 protected:
  void SetUp() override {
    HillTest::SetUp();
    Find("to_archery")->Get<Collider>()->SetEnabled(true);
    Open("to_archery");
    game = Find<ArcheryControl>("archery");
    apple = Find<AppleTarget>("apple_target");
    Wait(0.2);
  }
  // One whole shot: press on the aim, drag it to the target with the bow drawn, and let go, which
  // looses the arrow. The wait before the release lets the draw and the aim settle, and the one
  // after it gives the arrow time to land. It does not wait for the reload, so a caller does that
  // before the next shot.
  void Shoot(Vec2 at) {
    const Vec2 from = Find("aim")->Position();
    Press(from);
    MoveTo(at, 0.4);
    Wait(0.6);
    Release();
    Wait(0.5);
  }
  Ref<ArcheryControl> game;
  Ref<AppleTarget> apple;
};

TEST_F(ArcheryTest, ThePressDrawsTheBowAndZoomsInAndTheShotGivesTheViewBack) {
  Press(Find("aim")->Position());
  Wait(0.5);
  // Drawing takes the arrow from -5.5 to -6.2, and the camera's size goes from 13 to 10, which is
  // the zoom. After the shot both must return to their first values.
  EXPECT_NEAR(Find("arrow_on_bow")->LocalPosition().y, -6.2f, 0.05f) << "pulled back on the bow";
  EXPECT_NEAR(Camera::Main()->orthographicSize, 10, 0.05f);
  EXPECT_FALSE(Shows("archery/skip_button") || Shows("archery/restart_button"));
  EXPECT_TRUE(Shows("archery/close_button")) << "only the frame's buttons go";
  Release();
  Wait(0.5);
  EXPECT_NEAR(Camera::Main()->orthographicSize, 13, 0.05f);
  // The view is back before the new arrow is ready, so the end of the reload is awaited before the
  // arrow and the buttons are checked.
  ASSERT_TRUE(WaitUntil([&] { return !game->IsReloading(); }, 3));
  EXPECT_NEAR(Find("arrow_on_bow")->LocalPosition().y, -5.5f, 0.05f) << "a new arrow lies on the bow";
  EXPECT_TRUE(Shows("archery/skip_button"));
}

TEST_F(ArcheryTest, AMissReloadsAndTwoHitsOnTheAppleWin) {
  Shoot(Find("straw_0")->Position());
  // A hit on the straw costs a reload and leaves the apple's count alone.
  EXPECT_EQ(apple->HitCount(), 0);
  EXPECT_FALSE(Find("straw_0")->Children().empty()) << "an arrow sticks in the straw";
  ASSERT_TRUE(WaitUntil([&] { return !game->IsReloading(); }, 3));
  Wait(0.3);
  Shoot(Find("apple_target")->Position());
  EXPECT_EQ(apple->HitCount(), 1);
  ASSERT_TRUE(WaitUntil([&] { return !game->IsReloading(); }, 3));
  Wait(0.3);
  Shoot(Find("apple_target")->Position());
  EXPECT_TRUE(game->IsWon());
  // A further hit has no mark left to show.
  apple->OnArrowHit(Vec2(0));
  // The count stops at the two hits that win.
  EXPECT_EQ(apple->HitCount(), 2);
}

TEST_F(ArcheryTest, TheRestartPullsTheStuckArrowsOutAndTheButtonsWaitForTheReload) {
  Shoot(Find("straw_1")->Position());
  EXPECT_EQ(std::ssize(Find<DefaultTarget>("straw_1")->SpawnedArrows()), 1);
  // In the middle of a reload a skip would meet a bow that is not ready, so its button must refuse
  // touches until the reload ends.
  EXPECT_FALSE(CanTouch("archery/skip_button")) << "no skip in the middle of the reload";
  ASSERT_TRUE(WaitUntil([&] { return !game->IsReloading(); }, 3));
  // One hit on the apple gives the restart a count and a mark to clear, besides the arrow in the
  // straw.
  Shoot(Find("apple_target")->Position());
  ASSERT_TRUE(WaitUntil([&] { return !game->IsReloading(); }, 3));
  Step(2);
  Touch("archery/restart_button");
  Step(2);
  EXPECT_TRUE(Find<DefaultTarget>("straw_1")->SpawnedArrows().empty());
  EXPECT_EQ(apple->HitCount(), 0);
  EXPECT_FALSE(Shows("apple_mark_0"));
  // The aim is tried once no reload is running, as the bow takes no new shot before that.
  ASSERT_TRUE(WaitUntil([&] { return !game->IsReloading(); }, 3));
  Step(2);
  EXPECT_TRUE(CanTouch("aim"));
}

TEST_F(ArcheryTest, TheSkipShootsTwiceIntoTheAppleAndWins) {
  Touch("archery/skip_button");
  ASSERT_TRUE(WaitUntil([&] { return game->IsWon(); }, 6));
  // The skip wins by real hits: the count reaches two, just as it does when a player shoots.
  EXPECT_EQ(apple->HitCount(), 2);
  ASSERT_TRUE(WaitUntil([&] { return Shows("apple"); }, 6));
}

}  // namespace
}  // namespace test
