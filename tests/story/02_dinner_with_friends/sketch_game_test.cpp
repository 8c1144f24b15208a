/*
 * Plays the sketch toy in two ways: by its buttons, where holding, pausing and paying matter, and
 * by calling Move directly, where only the drawing does. The cursor starts at cell (1, 1), already
 * lit, and every expected position is counted from there. A counter hooked to OnGameFinished shows
 * how often the game has judged the drawing a nine.
 */
#include "dinner_stage.h"
#include "story/02_dinner_with_friends/sketch/etch_a_sketch_game.h"

namespace story::dinner_with_friends {
namespace {

class SketchGameTest : public test::DinnerStage {
 public:
  SketchGameTest() {
    Open("to_sketch");
    game = Find<EtchASketchGame>("sketch");
    game->OnGameFinished.Add(this, [this] { ++finishes; });
  }

  void Draw(Cell step, int length) {
    while (length-- > 0) game->Move(step);
  }
  // From (1, 1) this runs down to row 7, across to column 9 and back, up again, along the top and
  // down to (9, 13). Steps to the left from there draw the foot.
  void DrawAllButTheFoot() {
    for (const auto& [step, length] :
         {std::pair{kDown, 6}, {kRight, 8}, {kLeft, 8}, {kUp, 6}, {kRight, 8}, {kDown, 12}}) {
      Draw(step, length);
    }
  }
  void Hold(std::string_view button, double seconds) {
    Press(Find(button)->Position());
    Wait(seconds);
  }

  Ref<EtchASketchGame> game;
  int finishes = 0;
};

TEST_F(SketchGameTest, AHeldArrowRepeatsAfterAPauseUntilItIsReleasedOrAtTheEdge) {
  // The first step comes at once and leads to column 2. By 0.55 s two repeats have been added,
  // which makes column 4.
  Hold("button_right", 0.3);
  EXPECT_EQ(game->Cursor(), Cell(2, 1));
  Wait(0.25);
  Release();
  Wait(1);
  EXPECT_EQ(game->Cursor(), Cell(4, 1));

  Hold("button_right", 2);
  Release();
  EXPECT_EQ(game->Cursor(), Cell(9, 1));
  EXPECT_LT(glm::distance(Vec2(Find("Cursor")->Position()), Vec2(Find("Cell_9_1")->Position())), 0.01f);
}

TEST_F(SketchGameTest, AWinEndsTheHoldThatMadeIt) {
  DrawAllButTheFoot();
  Hold("button_left", 3);
  // Five cells of foot are enough for a nine, so the held button stops at column 9 - 5 = 4,
  // although three seconds would carry it further.
  EXPECT_EQ(game->Cursor(), Cell(4, 13));
  Release();
  // Input is switched on again to show that the hold itself has ended and was not merely blocked.
  game->EnableInteraction(true);
  Wait(1);
  EXPECT_EQ(game->Cursor(), Cell(4, 13));
  EXPECT_EQ(finishes, 1);
  EXPECT_TRUE(CanTouch("nine"));
  EXPECT_FALSE(IsShown("sketch/skip_button"));
  EXPECT_EQ(HintStepOf("nine"), 2);
}

TEST_F(SketchGameTest, APausedGameDrawsButDoesNotJudge) {
  DrawAllButTheFoot();
  Time::SetScale(0);
  // Seven steps already make a valid nine, but at time scale 0 nobody judges it. The next step
  // after the pause does.
  Draw(kLeft, 7);
  EXPECT_EQ(finishes, 0);
  Time::SetScale(1);
  Draw(kLeft, 1);
  EXPECT_EQ(finishes, 1);
}

TEST_F(SketchGameTest, AStrayIsRemarkedOnOnceAndRestartingIsFree) {
  const int coins = Service<ResourceManager>().GetResourceCount();
  Touch("button_up");
  Step(3);
  EXPECT_TRUE(IsTalking());
  SkipTalk();
  Touch("button_left");
  Step(3);
  EXPECT_FALSE(IsTalking());

  Touch("sketch/restart_button");
  EXPECT_EQ(game->Drawing().GetDrawnCells(), std::vector{Cell(1, 1)});
  EXPECT_EQ(Find<SpriteRenderer>("Cell_1_0")->color, Find<SpriteRenderer>("Cell_5_5")->color);
  EXPECT_EQ(Service<ResourceManager>().GetResourceCount(), coins);
}

TEST_F(SketchGameTest, APaidSkipDrawsTheNineAndAFoundNineNeverComesBack) {
  const int coins = Service<ResourceManager>().GetResourceCount();
  Draw(kRight, 3);
  Touch("sketch/skip_button");
  Wait(1);
  EXPECT_FALSE(CanTouch("sketch/close_button"));
  Wait(2.5);
  // The loop has 28 cells, the tail 6 and the foot 8, 42 in all, so the three cells drawn
  // beforehand leave nothing extra. OnGameFinished fires more than once here, and its listeners
  // have to bear that.
  EXPECT_EQ(game->Drawing().GetDrawnCells().size(), 42u);
  EXPECT_EQ(finishes, 5);
  EXPECT_EQ(Service<ResourceManager>().GetResourceCount(), coins - Service<GameConfig>().coinsResourceForSkip);
  EXPECT_TRUE(CanTouch("sketch/close_button"));

  Touch("nine");
  Wait(3);
  Touch("button_right");
  EXPECT_EQ(finishes, 6);
  EXPECT_FALSE(IsShown("nine"));
  EXPECT_TRUE(IsShown("cake_nine"));
}

}  // namespace
}  // namespace story::dinner_with_friends
