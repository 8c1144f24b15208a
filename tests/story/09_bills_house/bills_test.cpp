/*
 * Plays Billy's house from its front door to the taking of the tape, and checks remarks,
 * animations and what can be touched. Puzzles made of two parts are run in both orders, with the
 * location released between the passes so that no state carries over. Events are followed by
 * handing them to Listen with a name; Heard then returns the names that came in since it was last
 * asked. Found objects passed to Open stand for progress made earlier.
 */
#include "bills_stage.h"
#include "engine/clip/animator.h"
#include "story/09_bills_house/gramophone_control.h"
#include "story/09_bills_house/item_clue_bills_house.h"
#include "story/09_bills_house/lemonade_glass_control.h"

namespace test {
namespace {

using namespace story::bills_house;

class BillsTest : public BillsStage {};

TEST_F(BillsTest, TheFrontDoorCallsForBillyOnceAndThenPointsRoundTheSide) {
  Open();
  std::vector<std::string> lines;
  for (int knock = 0; knock < 3; ++knock) {
    Touch("front_door");
    lines.push_back(Remark());
  }
  EXPECT_NE(lines[0].find("Billy?"), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find("round the side"), std::string::npos) << lines[1];
  EXPECT_EQ(lines[1], lines[2]) << "every later knock says the second line";
  EXPECT_TRUE(Find<ItemClue_BillsHouse>("clue")->_doorWasClicked);
}

TEST_F(BillsTest, TheOvenAnswersALoneTapAndOpensToTwoQuickOnes) {
  Open();
  Go("to_kitchen");
  SkipTalk();
  // The remark has to come between 0.3 and 0.9 seconds after a lone tap. The door holds it back
  // that long because a second tap could still turn the first into a double tap.
  Touch("oven_door");
  Wait(0.3);
  EXPECT_FALSE(IsTalking()) << "the answer waits for a second tap";
  Wait(0.6);
  EXPECT_NE(Remark().find("Two quick taps"), std::string::npos);
  Touch("oven_door");
  Wait(0.1);
  Touch("oven_door");
  Wait(1);
  EXPECT_FALSE(IsTalking()) << "a double tap is not answered";
  EXPECT_TRUE(Shows("egg_timer"));
  EXPECT_FALSE(Shows("oven_door"));
}

TEST_F(BillsTest, TheGramophonePlaysWhicheverOfHandleAndRecordComesSecond) {
  for (const bool handleFirst : {true, false}) {
    SCOPED_TRACE(handleFirst ? "handle first" : "record first");
    OpenLivingRoom();
    const auto gramophone = Find<GramophoneControl>("gramophone");
    const auto ballerina = Find<ItemInter>("ballerina");
    // The handlers are called directly, so this covers what the gramophone does once a part is in
    // place and not the dragging itself.
    if (handleFirst) {
      gramophone->HandleIsDragged();
    } else {
      gramophone->VinylIsDragged();
    }
    Step(2);
    EXPECT_FALSE(gramophone->IsPlaying());
    EXPECT_FALSE(ballerina->IsInteractionEnabled());
    // Each half-finished state has its own animation, so the name also tells which part is there.
    EXPECT_EQ(Find<Rig>("gramophone")->AnimationName(), handleFirst ? "dry" : "silent");
    // Leaves time for any remark on the first part and taps it away before the second part is
    // added.
    Wait(1.5);
    SkipTalk();
    if (handleFirst) {
      gramophone->VinylIsDragged();
    } else {
      gramophone->HandleIsDragged();
    }
    Step(2);
    EXPECT_TRUE(gramophone->IsPlaying());
    EXPECT_TRUE(ballerina->IsInteractionEnabled());
    EXPECT_TRUE(Find<SoundPlayActionUtility>("gramophone_song")->IsPlaying());
    Go("living_room/exit_button");
    EXPECT_FALSE(Find<SoundPlayActionUtility>("gramophone_song")->IsPlaying()) << "the music stops with the room";
    ReleaseLocation();
  }
}

TEST_F(BillsTest, TheLemonadePoursOnceWhicheverOfBottleAndGlassComesSecond) {
  for (const bool bottleFirst : {true, false}) {
    SCOPED_TRACE(bottleFirst ? "bottle first" : "glass first");
    Open();
    const auto lemonade = Find<LemonadeGlassControl>("lemonade");
    Listen(lemonade->OnGlassAndBottlePlaced, "poured");
    TakeIntoBackpack("empty_glass");
    Go("to_kitchen");
    SkipTalk();
    const auto openBottle = [&] {
      Swipe(Where("bottle_cap"), {0, 1.2f});
      Wait(0.6);
      EXPECT_TRUE(Find<ItemInter>("bottle_cap")->IsPlaced());
    };
    const auto placeGlass = [&] {
      if (!CanTouch("empty_glass_carried")) Tap("backpack_button");
      Wait(0.6);
      Carry("empty_glass_carried", Where("glass_target"));
      Wait(0.6);
      EXPECT_TRUE(Find<ItemInter>("empty_glass_carried")->IsPlaced());
    };
    if (bottleFirst)
      openBottle();
    else
      placeGlass();
    Wait(0.6);
    // One part alone must neither pour nor free the tuning fork.
    EXPECT_EQ(Heard(), Names{});
    EXPECT_FALSE(Shows("tuning_fork"));
    if (bottleFirst)
      placeGlass();
    else
      openBottle();
    EXPECT_TRUE(WaitUntil([&] { return lemonade->IsPoured(); }, 3));
    EXPECT_EQ(Heard(), Names{"poured"});
    EXPECT_TRUE(Shows("glass_full"));
    SkipTalk();
    EXPECT_TRUE(WaitUntil([] { return CanTouch("tuning_fork"); }, 4)) << "the parrot lets go of it";
    // Reports both parts again after the pouring. The event must stay silent, since a second
    // "poured" would run whatever is attached to it twice.
    lemonade->BottleOpened();
    lemonade->GlassPlaced();
    EXPECT_EQ(Heard(), Names{}) << "poured once";
    ReleaseLocation();
  }
}

TEST_F(BillsTest, AfterARestartTheFoundGramophoneAndLemonadeStandAsTheyWereLeft) {
  // Nothing but the two rewards is passed in. The ballerina implies a complete gramophone and an
  // open cabinet, and the tuning fork implies a poured glass, a bottle without its cap and an
  // empty beak.
  OpenLivingRoom({}, {"ballerina", "tuning_fork"});
  EXPECT_TRUE(Shows("handle_on"));
  EXPECT_TRUE(Shows("vinyl_on"));
  EXPECT_TRUE(Shows("cabinet_open"));
  EXPECT_FALSE(Shows("cabinet_shut"));
  EXPECT_FALSE(Shows("ballerina"));
  Go("living_room/exit_button");
  SkipTalk();
  EXPECT_TRUE(Shows("glass_full"));
  EXPECT_FALSE(Shows("beak_fork"));
  EXPECT_FALSE(Shows("bottle_cap"));
  EXPECT_FALSE(Shows("gramophone_handle"));
}

// With everything found the clue is due, but Billy appears only when Dalvo reaches the living
// room. The clue must still be open while the tape is merely held out.
TEST_F(BillsTest, BillyWalksInTalksAndTheClueEndsOnlyWhenHisTapeIsTaken) {
  Open(everything);
  Wait(2);
  SkipTalk();
  Go("to_kitchen");
  SkipTalk();
  Go("to_living");
  SkipTalk();
  const auto clue = Find<ItemClue_BillsHouse>("clue");
  ASSERT_TRUE(WaitUntil([&] { return clue->IsTalkStarted(); }, 10)) << "Billy walks in and starts to talk";
  EXPECT_TRUE(Shows("billy"));
  SkipTalk();
  ASSERT_TRUE(WaitUntil([] { return Shows("audio_tape"); }, 5)) << "he holds out the tape";
  EXPECT_FALSE(isEnded);
  ASSERT_TRUE(WaitUntil([] { return CanTouch("audio_tape"); }, 3));
  TakeIntoBackpack("audio_tape");
  // Gives the ending up to ten rounds of a second each and taps away any talk that would hold it
  // up.
  for (int turn = 0; turn < 10 && !isEnded; ++turn) {
    Wait(1);
    SkipTalk();
  }
  EXPECT_TRUE(isEnded);
}

}  // namespace
}  // namespace test
