/*
 * Plays the board chase with two detectives moved by the tests and two thieves moved by the game.
 * A turn runs from selecting a detective to clicking a highlighted cell, for both detectives; then
 * the thieves move after a delay and the count of moves falls by one. The position fields hold the
 * cell a piece belongs to, while its node takes time to travel there, so tests check the two
 * separately. AwaitsPlayer tells when the next turn may begin.
 */
#include "story/11_archive/thief_chase/thief_chase.h"
#include "archive_stage.h"

namespace test {
namespace {

using namespace story::archive;

class ThiefChaseTest : public ArchiveStage {
 public:
  void SetUp() override {
    At("to_chase");
    game = Find<ThiefChaseGameManager>("chase");
    // Lets the opening finish before a test makes its first move.
    Wait(0.6);
  }
  /// A detective's move or catch, as the player taps it.
  void Move(int detective, GridPos to) {
    // The selection comes first: it highlights the allowed cells, and CellClicked acts for the
    // selected detective.
    game->SelectPlayer(detective, true);
    ASSERT_TRUE(game->IsHighlighted(to)) << to.x << ", " << to.y;
    game->CellClicked(to.x, to.y);
  }
  /// Places the pieces at once, as a game could have left them.
  void Stand(GridPos det1, GridPos det2, GridPos thief1, GridPos thief2) {
    // Only the position fields are set. Moves left, cages and the record of who has moved stay as
    // they were.
    game->Detective1Pos = det1;
    game->Detective2Pos = det2;
    game->Thief1Pos = thief1;
    game->Thief2Pos = thief2;
  }
  static Vec2 PieceAt(GridPos pos) { return Vec2(Find<ThiefChaseGameManager>("chase")->Cell(pos)->Position()); }
  // Looks at the node and not at the position field, so it is false while the piece is still on
  // its way.
  bool PieceStandsOn(std::string_view piece, GridPos pos) const {
    return glm::distance(Vec2(game->Piece(piece)->Position()), PieceAt(pos)) < 0.01f;
  }

  Ref<ThiefChaseGameManager> game;
};

TEST_F(ThiefChaseTest, ADetectiveMayGoWhereNoDetectiveOrCageIs) {
  game->SelectPlayer(1, true);
  // From (3, 2) the neighbours are (3, 3), (3, 1), (2, 2) and (4, 2), and the last is taken. The
  // vectors are compared in order, so the order of the list counts too.
  const std::vector<GridPos> expected{{3, 3}, {3, 1}, {2, 2}};
  EXPECT_EQ(game->GetValidMoves(game->Detective1Pos), expected) << "not (4, 2), where detective 2 stands";
  EXPECT_TRUE(game->IsHighlighted({3, 3}));
  EXPECT_FALSE(game->IsHighlighted({4, 2}));
  EXPECT_EQ(game->SelectedPlayerIndex(), 1);

  game->CellClicked(3, 3);
  EXPECT_TRUE(game->HasMoved(1));
  EXPECT_FALSE(IsShown("outline_1"));
  game->SelectPlayer(2, true);
  // Detective 1 has used its move. Selecting it removes the highlights of detective 2, yet the
  // selected index stays 2.
  game->SelectPlayer(1, true);
  EXPECT_FALSE(game->IsHighlighted({4, 3})) << "a detective that has moved clears the other's highlights";
  EXPECT_EQ(game->SelectedPlayerIndex(), 2) << "and leaves the selection as it was";
}

TEST_F(ThiefChaseTest, ATapOnAThiefBesideTheDetectiveCatchesItWhereItStands) {
  Stand({3, 2}, {5, 4}, {2, 2}, {7, 0});
  Move(1, {2, 2});
  EXPECT_TRUE(game->IsThiefCaught(1));
  EXPECT_EQ(game->Detective1Pos, (GridPos{3, 2})) << "the detective does not move";
  EXPECT_EQ(game->GetCagePos(1), (GridPos{2, 2}));
  EXPECT_TRUE(IsShown("cage_1"));
  game->SelectPlayer(2, true);
  game->SelectPlayer(2, false);
  // A caged cell is closed to detectives.
  Stand({2, 3}, {5, 4}, ThiefChaseGameManager::kNowhere, {7, 0});
  EXPECT_EQ(std::ranges::count(game->GetValidMoves({2, 3}), GridPos{2, 2}), 0);
}

TEST_F(ThiefChaseTest, AThiefInACornerStepsOntoTheDetectiveAndIsCaught) {
  // The thief at (0, 0) has two neighbours, the detective at (0, 1) and the other thief at (1, 0).
  // The cell of a detective can be entered and that of a thief cannot, so one move remains.
  Stand({0, 1}, {5, 4}, {0, 0}, {1, 0});
  const GridPos move = ThiefAI().GetNextThiefMove({0, 0}, {0, 1}, {5, 4}, {1, 0});
  EXPECT_EQ(move, (GridPos{0, 1}));
  game->RunAITurn();
  EXPECT_FALSE(game->IsThiefCaught(1)) << "caught when its move ends";
  // The catch is registered when the thief's piece arrives, not when its move is chosen.
  Wait(0.6);
  EXPECT_TRUE(game->IsThiefCaught(1));
}

TEST_F(ThiefChaseTest, AfterTheNinthTurnTheMovesRunOutAndTheBoardIsCovered) {
  for (int turn = 0; turn < 9; ++turn) {
    SCOPED_TRACE(turn);
    // The thieves must have finished, or the next detective could not be selected.
    ASSERT_TRUE(WaitUntil([this] { return game->AwaitsPlayer(); }, 3));
    const GridPos one = game->Detective1Pos, two = game->Detective2Pos;
    Move(1, game->GetValidMoves(one).front());
    // The moves of detective 2 are asked for after detective 1 has moved, since its new cell may
    // now be closed.
    Move(2, game->GetValidMoves(two).front());
    // The count falls at the end of the thieves' turn, so it still reads 8 after the first pair of
    // moves and 7 after the second. It reads 0 in the ninth turn, which is the last.
    if (turn == 0) EXPECT_EQ(Shown("moves_count"), "8");
    if (turn == 1) EXPECT_EQ(Shown("moves_count"), "7");
  }
  EXPECT_TRUE(game->IsOutOfMoves());
  EXPECT_TRUE(IsShown("out_of_moves"));
  EXPECT_EQ(Shown("moves_count"), "0");
  const GridPos thief = game->Thief1Pos;
  Wait(1.5);
  EXPECT_EQ(game->Thief1Pos, thief) << "the thieves do not move after that turn";
  EXPECT_FALSE(CanTouch("detective_1")) << "only the restart or the skip go on";
  Touch("chase/restart_button");
  EXPECT_FALSE(IsShown("out_of_moves"));
  EXPECT_EQ(game->MovesLeft(), 8);
}

// Once both thieves are caught, nothing of the turn follows: neither the thieves' turn nor the end of the moves.
TEST_F(ThiefChaseTest, TheCatchThatWinsEndsTheTurnForGood) {
  // With 8 moves left a wrong continuation would be the thieves' turn; with 0 it would be the
  // cover for running out of moves.
  for (const int movesLeft : {8, 0}) {
    SCOPED_TRACE(movesLeft);
    game->ResetGame();
    for (int i = 8; i > movesLeft; --i) game->DecreaseMoves();
    // Each thief stands beside a detective, so two catches in one turn win the game.
    Stand({2, 3}, {5, 0}, {2, 4}, {6, 0});
    Move(1, {2, 4});
    Move(2, {6, 0});
    EXPECT_TRUE(game->IsWon());
    Wait(1);
    EXPECT_FALSE(game->AIMakingAMove());
    EXPECT_EQ(game->MovesLeft(), movesLeft) << "the turn's end is not counted";
    EXPECT_FALSE(IsShown("out_of_moves"));
    EXPECT_FALSE(CanTouch("detective_1")) << "the board stays still under the win";
    // Both passes play on in the same location, so the handcuffs are awaited after the first win
    // alone.
    if (movesLeft == 8) ASSERT_TRUE(WaitUntil([] { return IsShown("handcuffs"); }, 3));
  }
}

// A restart stops the thieves' turn that was due and the pieces on their way.
TEST_F(ThiefChaseTest, ARestartStopsTheTurnUnderWay) {
  // After 0.1 s the thieves' turn is still due; after 0.7 s it is under way.
  for (const float after : {0.1f, 0.7f}) {
    SCOPED_TRACE(after);
    Move(1, {3, 3});
    Move(2, {4, 3});
    Wait(after);
    Touch("chase/restart_button");
    EXPECT_FALSE(game->AIMakingAMove());
    // Long enough for a turn that had not been stopped to show itself in the positions below.
    Wait(1.5);
    EXPECT_EQ(game->Thief1Pos, (GridPos{1, 2}));
    EXPECT_EQ(game->Thief2Pos, (GridPos{6, 2}));
    // The fields alone could be right while a piece was still moving or left between cells.
    EXPECT_TRUE(PieceStandsOn("thief1", {1, 2}));
    EXPECT_TRUE(PieceStandsOn("thief2", {6, 2}));
    EXPECT_TRUE(PieceStandsOn("detective1", {3, 2}));
    EXPECT_TRUE(game->AwaitsPlayer());
    EXPECT_TRUE(CanTouch("detective_1"));
  }
  Move(1, {3, 1});
  EXPECT_TRUE(WaitUntil([this] { return PieceStandsOn("detective1", {3, 1}); }, 1)) << "a move after a restart lands";
}

TEST_F(ThiefChaseTest, TheThievesTurnIsSeenThroughBeforeTheGameCanBeLeft) {
  Move(1, {3, 3});
  Move(2, {4, 3});
  Tap("chase/close_button");
  // The close button is ignored during the thieves' turn, so the game is still shown well after
  // the tap.
  Wait(0.6);
  EXPECT_TRUE(IsShown("chase"));
  ASSERT_TRUE(WaitUntil([this] { return game->AwaitsPlayer(); }, 3));
  Touch("chase/close_button");
  Wait(0.6);
  EXPECT_FALSE(IsShown("chase"));
  Touch("to_chase");
  Wait(0.6);
  EXPECT_TRUE(PieceStandsOn("thief1", game->Thief1Pos));
  EXPECT_TRUE(CanTouch("detective_1"));
}

TEST_F(ThiefChaseTest, ThePaidSkipCatchesBothFromAnyMomentAndIgnoresTaps) {
  for (const bool duringThieves : {false, true}) {
    SCOPED_TRACE(duringThieves ? "during the thieves' turn" : "at the start");
    if (duringThieves) {
      Move(1, {3, 3});
      Move(2, {4, 3});
      Wait(0.7);
    }
    const int coins = Coins();
    Touch("chase/skip_button");
    EXPECT_LT(Coins(), coins);
    Wait(1);
    game->SelectPlayer(1, true);
    EXPECT_FALSE(game->IsHighlighted({3, 4})) << "taps select nothing while the skip runs";
    ASSERT_TRUE(WaitUntil([this] { return game->IsWon(); }, 10));
    // The win comes before the skip has finished, and the count of moves is final only after its
    // last step.
    ASSERT_TRUE(WaitUntil([this] { return !game->IsSkipping(); }, 4));
    // The same 1 is expected from both starting moments, so moves made before the skip do not
    // carry over.
    EXPECT_EQ(game->MovesLeft(), 1) << "the last step is played out";
    ASSERT_TRUE(WaitUntil([] { return IsShown("handcuffs"); }, 4));
    ASSERT_TRUE(WaitUntil(IsTalking, 3)) << "the agent owns up";
    SkipTalk();
    Touch("handcuffs");
    if (!duringThieves) {
      // The first pass ends with a won game, so the second needs a new location.
      ReleaseLocation();
      SetUp();
    }
  }
}

}  // namespace
}  // namespace test
