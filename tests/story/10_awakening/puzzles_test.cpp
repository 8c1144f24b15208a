/*
 * Solves the pill tray and the neon lamps by dragging pieces, then checks the skip and restart of
 * both games where they have them in play. The fixtures fill the purse, open the location and walk
 * to the puzzle, and Put carries one piece and waits for it to settle. A win is seen twice over:
 * as the finished event right away, and as the prize item shown about three seconds later. The
 * skip tests start from a half-filled board, since pieces already in place could end the replay
 * too early.
 */
#include "awakening_stage.h"
#include "location/mini_game/mini_game.h"
#include "story/10_awakening/neon/neon_lamps.h"
#include "story/10_awakening/pills_control.h"

namespace test {
namespace {

using namespace story::awakening;

class PillsTest : public AwakeningStage {
 public:
  PillsTest() {
    Prefs::SetInt(FakeSaver::kCoinsKey, 500);
    Open();
    Go("to_pills");
    SkipTalk();
    pills = Find<PillsControl>("pills");
  }
  // The second of waiting covers both outcomes, the pill settling in its hole or gliding back from
  // a wrong one.
  void Put(std::string_view pill, std::string_view hole) {
    Carry(pill, Where(hole));
    Wait(1);
  }

  Ref<PillsControl> pills;
};

TEST_F(PillsTest, EachPillCountsOnlyInItsOwnHoleUntilAllAreIn) {
  Listen(pills->OnGameFinished, "finished");
  // The state holds one bit per pill, set while that pill is in its own hole. The round pill is
  // 0b0001, and the game is won when all four bits are set, 0b1111.
  EXPECT_EQ(pills->WinMask(), 0b1111);
  Put("pill_round", "hole_square");
  EXPECT_EQ(pills->CurState(), 0);
  SkipTalk();
  Put("pill_round", "hole_round");
  EXPECT_EQ(pills->CurState(), 0b0001);
  // Picked up again, it no longer counts until it is back.
  Press(Where("pill_round"));
  Step(2);
  EXPECT_EQ(pills->CurState(), 0);
  // The pointer lets go 1.1 below the hole's position, and the pill still lands in it.
  MoveTo(Where("hole_round") - Vec2(0, 1.1f));
  Release();
  Wait(1);
  EXPECT_EQ(pills->CurState(), 0b0001);
  Put("pill_square", "hole_square");
  Put("pill_triangle", "hole_triangle");
  EXPECT_TRUE(Heard().empty());
  Put("pill_capsule", "hole_capsule");
  EXPECT_EQ(Heard(), Names{"finished"});
  // Once the game is won, the pills can no longer be picked up.
  EXPECT_FALSE(Find<ItemDragToSlots>("pill_round")->IsInteractionEnabled());
  Wait(3);
  EXPECT_TRUE(IsShown("pill_bottle"));
}

TEST_F(PillsTest, ASkipFromAHalfSolvedTrayPutsEveryPillHomeBeforeItWins) {
  Listen(pills->OnGameFinished, "finished");
  Put("pill_triangle", "hole_triangle");
  Put("pill_capsule", "hole_capsule");
  SkipTalk();
  // Pressed while a pill still glides back from a wrong hole, too.
  Carry("pill_round", Where("hole_square"));
  // Three frames are too few for the glide to end, so the skip meets a moving pill.
  Step(3);
  Touch("pills/skip_button");
  // The last two were in their holes before: counted still, they would end the game after the first two.
  Wait(2.8);
  EXPECT_TRUE(Heard().empty()) << "the game ends with the last pill of the replay";
  // The triangle was in its hole before the skip; that it can still be dragged shows the game has
  // not been closed yet.
  EXPECT_TRUE(Find<ItemDragToSlots>("pill_triangle")->IsInteractionEnabled());
  ASSERT_TRUE(WaitUntil([&] { return pills->CurState() == pills->WinMask(); }, 8));
  EXPECT_EQ(Heard(), Names{"finished"});
  EXPECT_EQ(pills->CurState(), 0b1111);
  for (const char* pill : {"pill_round", "pill_square", "pill_triangle", "pill_capsule"}) {
    EXPECT_TRUE(Find<ItemDragToSlots>(pill)->curSlot) << pill;
  }
  Wait(3);
  EXPECT_TRUE(IsShown("pill_bottle"));
}

class LampsTest : public AwakeningStage {
 public:
  LampsTest() {
    Prefs::SetInt(FakeSaver::kCoinsKey, 500);
    Open();
    // The lamps are reached by way of the elevator, so its first line has to be tapped away before
    // going on.
    Go("to_elevator");
    SkipTalk();
    Go("to_lamps");
    SkipTalk();
    game = Find<NeonLampGame>("lamps");
  }
  void Put(std::string_view chip, std::string_view lamp) {
    Carry(chip, Where(lamp));
    Wait(1);
  }
  static bool Lit(std::string_view tube) { return Find<NeonLampEdge>(tube)->IsHighlighted(); }
  static Ref<NeonLampSlot> Lamp(std::string_view name) { return Find<NeonLampSlot>(name); }

  Ref<NeonLampGame> game;
};

// The lamps are numbered 0 to 8 in rows of three, and a tube is named after the two it joins. Lamp
// 4 in the middle therefore lights 14, 34, 45 and 47, and blocks lamp 1 through tube_14, while
// tube_01 stays dark.
TEST_F(LampsTest, AChipGoesOnlyWhereNoNeighbourIsLitAndLightsItsTubes) {
  Put("chip_0", "lamp_4");
  EXPECT_TRUE(Lamp("lamp_4")->IsOccupied());
  for (const char* tube : {"tube_14", "tube_34", "tube_45", "tube_47"}) EXPECT_TRUE(Lit(tube)) << tube;
  EXPECT_FALSE(Lit("tube_01"));
  EXPECT_TRUE(Lamp("lamp_1")->IsBlockedByNeighbor());
  EXPECT_TRUE(IsShown("lamp_1_blocked"));
  Put("chip_1", "lamp_1");
  EXPECT_FALSE(Lamp("lamp_1")->IsOccupied()) << "a neighbour of a lit lamp takes no chip";
  SkipTalk();

  // Lifted, a chip frees its neighbours a frame later and its tubes go dark.
  Press(Where("chip_0"));
  Step(3);
  EXPECT_FALSE(Lamp("lamp_1")->IsBlockedByNeighbor());
  EXPECT_FALSE(Lit("tube_14"));
  MoveTo(Where("lamp_1") - Vec2(0, 1.1f));
  Release();
  Wait(1);
  EXPECT_TRUE(Lamp("lamp_1")->IsOccupied());

  // The restart button sends every chip back to the tray and puts the board out.
  const Vec2 home(Find<ItemDragToSlots>("chip_0")->spawnPos);
  Touch("lamps/restart_button");
  Step(2);
  EXPECT_FALSE(Lamp("lamp_1")->IsOccupied());
  EXPECT_FALSE(Lit("tube_01"));
  EXPECT_TRUE(IsNear("chip_0", home));
}

// On a board of three by three, lamps 1, 3, 5 and 7 have three tubes each and share none, so 4 x 3
// = 12 covers them all. None is next to another, so no chip blocks the following one.
TEST_F(LampsTest, FourChipsOnTheMiddlesOfTheSidesLightEveryTube) {
  Listen(game->OnGameFinished, "finished");
  Put("chip_0", "lamp_1");
  Put("chip_1", "lamp_3");
  Put("chip_2", "lamp_5");
  EXPECT_TRUE(Heard().empty());
  Put("chip_3", "lamp_7");
  EXPECT_EQ(Heard(), Names{"finished"});
  EXPECT_TRUE(game->IsComplete());
  Wait(3);
  EXPECT_TRUE(IsShown("light_bulb"));
}

TEST_F(LampsTest, ASkipStartsAfreshAndWinsOnceThoughTheBoardReportsTwice) {
  Listen(game->OnGameFinished, "finished");
  Put("chip_0", "lamp_0");
  SkipTalk();
  const Ref<MiniGame> frame = Find<MiniGame>("lamps");
  int wins = 0;
  frame->OnWon.Add(this, [&wins] { ++wins; });
  Touch("lamps/skip_button");
  Step(3);
  EXPECT_FALSE(Lamp("lamp_0")->IsOccupied()) << "the chips go back to the tray first";
  // A restart in the middle of the replay stops it.
  game->Restart();
  Wait(3);
  EXPECT_FALSE(game->IsComplete());
  game->SkipGame();
  ASSERT_TRUE(WaitUntil([&] { return wins > 0; }, 8));
  // The first win ends the wait above; this leaves time for the second report, so that a second
  // win would be caught.
  Wait(3);
  EXPECT_EQ(Heard(), (Names{"finished", "finished"}));
  EXPECT_EQ(wins, 1);
  EXPECT_TRUE(IsShown("light_bulb"));
}

}  // namespace
}  // namespace test
