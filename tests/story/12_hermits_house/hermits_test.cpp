/*
 * Follows the garden and the house from target to target: the well and the door, the coconut, the
 * book and the last talk. Things pass through the backpack, so a chain runs from Take to Use, and
 * the hint step shows how far it has come. Restarts are tested by starting with finds already
 * made, from which the places must rebuild their state.
 */
#include "hermits_stage.h"
#include "story/12_hermits_house/item_clue_hermits_house.h"

namespace test {
namespace {

class HermitsTest : public HermitsStage {};

TEST_F(HermitsTest, TheDoorHasNoHandleUntilTheWellGivesItBack) {
  PlayGarden();
  EXPECT_FALSE(CanTouch("to_house"));
  Touch("door_shut");
  EXPECT_TRUE(IsTalking());
  SkipTalk();
  EXPECT_FALSE(Shows("door_handle"));
  const Vec2 pivot = Where("well_crank");
  Press(pivot + Vec2(0.8f, 0));
  for (int turn = 1; turn <= 60; ++turn) {
    // Sixty steps of 0.3 radians make 18 radians, almost three turns clockwise. The small steps
    // let the crank follow the finger round its pivot.
    const float angle = -static_cast<float>(turn) * 0.3f;
    MoveTo(pivot + 0.8f * Vec2(std::cos(angle), std::sin(angle)), 0.04);
  }
  Release();
  ASSERT_TRUE(WaitUntil([] { return Shows("door_handle"); }, 2));
  Take("door_handle");
  Use("door_handle", "door_target");
  SkipTalk();
  EXPECT_TRUE(Shows("door_open"));
  EXPECT_EQ(HintStepOf("vial"), 2);
  Go("to_house");
  EXPECT_TRUE(Shows("house"));
}

TEST_F(HermitsTest, AfterARestartTheFindsLeaveTheirPlacesAsTheyWere) {
  PlayGarden({"film", "horseshoe", "trowel"});
  EXPECT_TRUE(Shows("coconut_halves"));
  EXPECT_FALSE(Shows("coconut_up"));
  EXPECT_FALSE(Shows("coconut"));
  EXPECT_FALSE(Shows("coconut_on_stairs"));
  EXPECT_TRUE(Shows("gate_open"));
  EXPECT_FALSE(Shows("gate_shut"));
  // The two targets change over: once the gate is open, its lock no longer takes the touch meant
  // for the orchard.
  EXPECT_TRUE(Find<ClickCatcher>("to_orchard")->IsInteractionEnabled());
  EXPECT_FALSE(Find<ClickCatcher>("to_gate_lock")->IsInteractionEnabled());
  EXPECT_EQ(HintStepOf("honey"), 2);
  EXPECT_TRUE(Shows("door_open")) << "the stick came from the house, so its door is open";
  EXPECT_FALSE(Shows("leaves"));
}

TEST_F(HermitsTest, TheCoconutsHintFollowsItFromTheStickToTheFilm) {
  PlayHouse();
  EXPECT_EQ(HintStepOf("film"), 2) << "the door is open";
  Take("wooden_rod");
  EXPECT_EQ(HintStepOf("film"), 3);
  Go("house/exit_button");
  Use("wooden_rod", "coconut_up");
  EXPECT_EQ(HintStepOf("film"), 4);
  // The coconut can be taken only after its fall, so the test waits until it can be touched.
  ASSERT_TRUE(WaitUntil([] { return CanTouch("coconut"); }, 2)) << "it falls to the foot of the palm";
  Take("coconut");
  EXPECT_EQ(HintStepOf("film"), 5);
  Use("coconut", "stairs_target");
  EXPECT_TRUE(Shows("coconut_on_stairs"));
  EXPECT_EQ(HintStepOf("film"), 6);
  SkipTalk();
  const Vec2 blade = Where("blade");
  Press(blade);
  // Releasing the blade at the upper end gives a drop high enough to cut.
  MoveTo(Where("point2"), 0.3);
  Release();
  ASSERT_TRUE(WaitUntil([] { return Shows("film"); }, 3));
  EXPECT_EQ(HintStepOf("film"), 7);
  Touch("film");
  Wait(2);
  EXPECT_TRUE(Find<Findable>("film")->IsFound());
}

TEST_F(HermitsTest, ThePhotoLeavesTheAnimalsOnTheArk) {
  PlayHouse({"photo"});
  Touch("to_book");
  Wait(1);
  EXPECT_TRUE(Shows("boarded"));
  EXPECT_TRUE(Shows("hollow"));
  EXPECT_FALSE(Shows("owl"));
}

TEST_F(HermitsTest, BeckyComesOutOfTheWardrobeAndHerLastLineEndsTheLocation) {
  PlayHouse(everything);
  ASSERT_TRUE(WaitUntil([this] { return loc->clueItem->IsClueActivated; }));
  SkipTalk();
  EXPECT_FALSE(Shows("becky"));
  Touch("wardrobe_clue");
  EXPECT_TRUE(Shows("becky"));
  ASSERT_TRUE(WaitUntil(IsTalking, 4));
  const auto clue = Find<story::hermits_house::ItemClue_HermitsHouse>("clue");
  EXPECT_TRUE(clue->IsDialogStarted());
  // Asking for the dialogue again while it runs must change nothing: a single skip still leads to
  // the end.
  clue->StartBeckyDialog();
  SkipTalk();
  EXPECT_TRUE(WaitUntil([this] { return isEnded; }, 5));
}

}  // namespace
}  // namespace test
