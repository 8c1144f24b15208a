/*
 * Plays the star board, seven by seven, where a chip slides in straight lines from star to star,
 * lights those it passes and spends one of twelve steps a move. The tests tap cells and compare
 * three things that change at different times: the state of the board, which changes at the tap,
 * the brightness of the stars, which follows the chip, and the place of the chip. Restart and skip
 * are also tried in the middle of a slide, where a slide left running would spoil the state set
 * after it.
 */
#include "location/mini_game/mini_game.h"
#include "story/13_the_tower/stars/stars_controller.h"
#include "tower_stage.h"

namespace test {
namespace {

using namespace story::tower;
using Cells = std::vector<std::pair<int, int>>;

class TowerStarsTest : public TowerStage {
 protected:
  void SetUp() override {
    Play("TheTower", {"headphones"});
    Collect("brush");
    Go("to_stairs");
    SkipTalk();
    Go("to_room");
    SkipTalk();
    Use("brush", Where("board_target"));
    SkipTalk();
    Open("to_stars");
    // The instance is read after the board has been opened. If it is null, the fatal assertion in
    // SetUp keeps the test body from running.
    game = StarsController::Instance;
    ASSERT_TRUE(game);
  }
  // The default wait outlasts the longest slide: six stars at 0.3 seconds each take 1.8 seconds.
  void Pick(int i, int j, double settle = 2.2) {
    Touch(fmt::format("cell_{}_{}", i, j));
    Wait(settle);
  }
  // Goes through the cells in ascending order of i, then j, so the result can be compared with a
  // sorted list.
  Cells Offered() const {
    Cells cells;
    for (int i = 0; i < 7; ++i) {
      for (int j = 0; j < 7; ++j) {
        if (game->IsOffered(i, j)) cells.emplace_back(i, j);
      }
    }
    return cells;
  }
  static std::string Steps() { return Find<Label>("steps_0")->VisibleText() + Find<Label>("steps_1")->VisibleText(); }
  float Alpha(int i, int j) const { return game->Star(i, j)->Get<SpriteRenderer>()->color.a; }
  bool IsChipOn(int i, int j) const { return IsNear("chip", Vec2(game->Star(i, j)->Position())); }

  Ref<StarsController> game;
};

TEST_F(TowerStarsTest, ItStartsFromTheCornerWithTwelveStepsAndOffersItsThreeLines) {
  EXPECT_EQ(game->StepsCount(), 12);
  EXPECT_EQ(Steps(), "12");
  EXPECT_EQ(game->LitCount(), 1);
  EXPECT_TRUE(game->IsShining(6, 6));
  EXPECT_TRUE(IsChipOn(6, 6));
  Cells expected;
  // The three lines are the diagonal, the cells (k, 6) and the cells (6, k), six cells each. The
  // corner (6, 6), where the chip stands, is not among them.
  for (int k = 0; k < 6; ++k) expected.emplace_back(k, k);
  for (int k = 0; k < 6; ++k) expected.emplace_back(k, 6);
  for (int k = 0; k < 6; ++k) expected.emplace_back(6, k);
  std::ranges::sort(expected);
  EXPECT_EQ(Offered(), expected);
}

TEST_F(TowerStarsTest, TheBoardFillsItselfFromItsRowsAndStars) {
  std::vector<Ref<Node>> laid;
  for (int i = 0; i < 7; ++i) {
    for (int j = 0; j < 7; ++j) laid.push_back(game->Star(i, j));
  }
  // Filling the board again must find the same star for each cell. The earlier stars lie in one
  // flat list, so cell (2, 3) is compared with entry 2 * 7 + 3 = 17.
  game->AutoFillBoard();
  for (int i = 0; i < 7; ++i) {
    for (int j = 0; j < 7; ++j) EXPECT_EQ(game->Star(i, j), laid.at(i * 7 + j)) << i << " " << j;
  }
}

TEST_F(TowerStarsTest, TheChipSlidesAStarInThreeTenthsAndLightsTheWayInTurn) {
  // A neighbour: at once, and only the target.
  Pick(5, 5, 0.1);
  EXPECT_TRUE(IsChipOn(5, 5));
  EXPECT_EQ(game->LitCount(), 2);
  Wait(1);
  Touch("stars/restart_button");
  Wait(0.1);

  Touch("cell_2_2");
  // The whole way counts as shining at the tap, though the stars brighten later. The chip has four
  // stars to pass, about 1.2 seconds: (5, 5) at 0.3, (4, 4) at 0.6, (3, 3) at 0.9 and (2, 2) at
  // 1.2. The waits below look at about 0.3, 0.9 and 1.3 seconds.
  EXPECT_TRUE(game->IsShining(5, 5) && game->IsShining(3, 3) && game->IsShining(2, 2));
  Wait(0.3);
  EXPECT_GT(Alpha(5, 5), 0.5f);
  EXPECT_LT(Alpha(4, 4), 0.2f);
  EXPECT_FALSE(IsChipOn(2, 2));
  Wait(0.6);
  EXPECT_GT(Alpha(3, 3), 0.2f);
  EXPECT_LT(Alpha(2, 2), 0.2f);
  EXPECT_FALSE(IsChipOn(2, 2));
  Wait(0.4);
  EXPECT_TRUE(IsChipOn(2, 2));
  Wait(0.5);
  EXPECT_FLOAT_EQ(Alpha(2, 2), 1);
  // Lit stars do not block: the corner behind the lit diagonal is offered.
  EXPECT_TRUE(game->IsOffered(0, 0));
  EXPECT_FALSE(game->IsOffered(5, 5));
}

TEST_F(TowerStarsTest, WithNoStepLeftATapOnlySaysSoAndARestartClearsIt) {
  // Twelve moves to a neighbour use up the twelve steps and end in the corner (0, 0). A move to a
  // neighbour is done at once, so half a second after each is enough.
  const Cells wander{{6, 5}, {6, 4}, {6, 3}, {6, 2}, {6, 1}, {6, 0}, {5, 0}, {4, 0}, {3, 0}, {2, 0}, {1, 0}, {0, 0}};
  for (const auto& [i, j] : wander) Pick(i, j, 0.5);
  EXPECT_EQ(game->StepsCount(), 0);
  EXPECT_EQ(Steps(), "00");
  // Checked first, because a tap on a star that is not offered would prove nothing about the
  // missing steps.
  ASSERT_TRUE(game->IsOffered(0, 1));
  const int lit = game->LitCount();
  Pick(0, 1, 0.5);
  EXPECT_EQ(game->LitCount(), lit);
  EXPECT_TRUE(Shows("out_of_moves"));
  EXPECT_TRUE(game->IsOffered(0, 1)) << "the offered stars stay";
  Touch("stars/restart_button");
  Wait(0.1);
  EXPECT_FALSE(Shows("out_of_moves"));
  EXPECT_EQ(game->LitCount(), 1);
}

TEST_F(TowerStarsTest, TheLastStarWinsAndOffersNoMore) {
  for (const auto& [i, j] : StarsAutoSolve::kSolution) Pick(i, j);
  EXPECT_TRUE(game->IsWon());
  EXPECT_TRUE(Offered().empty());
  Wait(3);
  EXPECT_TRUE(Shows("star_pin"));
}

TEST_F(TowerStarsTest, ARestartDuringASlideLeavesTheChipInTheCorner) {
  Touch("cell_0_0");
  Wait(0.5);
  Touch("stars/restart_button");
  // The slide to (0, 0) would have ended 1.3 seconds from here, so a slide that outlived the
  // restart would have moved the chip by now.
  Wait(2.5);
  EXPECT_TRUE(IsChipOn(6, 6));
  EXPECT_EQ(game->ChipCell(), (std::pair{6, 6}));
  EXPECT_EQ(game->LitCount(), 1);
}

TEST_F(TowerStarsTest, ASkipDuringASlideReplaysTheSolutionToTheWinAndHoldsTheWayOut) {
  Touch("cell_0_0");
  Wait(0.5);
  Touch("stars/skip_button");
  Wait(0.1);
  // The skip is taken half a second into a slide of 1.8 seconds, so it has to cut that slide short
  // before it replays.
  EXPECT_TRUE(game->IsSkipping());
  // The way out is held for as long as the replay lasts.
  for (double waited = 0; waited < 20; waited += 5) {
    Tap(Where("stars/close_button"));
    Wait(5);
    EXPECT_TRUE(Shows("stars")) << waited;
    // Four rounds of five seconds pass without a win, and the six seconds after them bring it, so
    // the replay lasts somewhat over twenty seconds.
    EXPECT_FALSE(game->IsWon()) << waited;
  }
  Wait(6);
  EXPECT_TRUE(game->IsWon());
  EXPECT_EQ(game->StepsCount(), 0);
  Wait(3);
  EXPECT_TRUE(Shows("star_pin"));
  EXPECT_TRUE(IsChipOn(0, 0));
}

}  // namespace
}  // namespace test
