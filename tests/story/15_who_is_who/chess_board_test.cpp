/*
 * Drives the chess board minigame by touch and drag and checks the board's squares, the crosses
 * drawn on them, the strip of spare pieces and the win event. One plain test feeds points to the
 * snapping function. The others start with the board already open and place pieces through the
 * stage's drag helper, so a refusal is seen as a piece that is not parented to the board. Every
 * placement depends on those before it, because pieces on the board cover or cross squares for the
 * next one.
 */
#include "city_hall_stage.h"

namespace test {
namespace {

// Each test starts at the open board with no finds. The steps must keep this order, since each
// door is reached from the screen that the step before it opened.
class ChessBoardTest : public CityHallStage {
 protected:
  void SetUp() override {
    Enter();
    ToMayor();
    Open("to_chess");
  }
};

// The first number of the pair grows with x and the second falls as y goes down, so row 1 reads as
// -1. The limits fit squares 1.167 apart: a corner at -1.75 has its middle at about -1.1665, just
// under one square out, which truncates to 0, while -1.76 gives -1.1765 and is off. Off the board
// is always {9, 9} here, also for a NaN or a number far too large.
TEST(BoardCellsTest, APointSnapsTowardZeroAndOffTheBoardBeyondOneSquare) {
  const struct {
    Vec2 corner;
    std::pair<int, int> snapped;
  } cases[]{
      {{1.0f, -1.3f}, {1, -1}}, {{-1.75f, 0}, {0, 0}},    {{0, 1.75f}, {0, 0}},          {{-1.76f, 0}, {9, 9}},
      {{0, 1.76f}, {9, 9}},     {{8.3f, -8.3f}, {7, -7}}, {{std::nanf(""), -1}, {9, 9}}, {{1e30f, -1}, {9, 9}},
  };
  for (const auto& [corner, snapped] : cases) {
    // As a drop reads it: from the anchor square's reference corner to its middle.
    const Vec2 middle = corner + Vec2(BoardCells::HalfSquare, -BoardCells::HalfSquare);
    EXPECT_EQ(BoardCells::InversePosToBoardPoint(middle), snapped) << corner.x << ", " << corner.y;
  }
  EXPECT_EQ(BoardCells::SquarePosition(1, 1), Vec2(1.167f, -1.167f));
}

// Seven pieces at a step of 4 run from -12 to 12. When one leaves, the row closes up from the left
// end and is not centred again, so only the right limit moves, from 12 to 8.
TEST_F(ChessBoardTest, TheStripLaysItsPiecesFourApartAndCloseUpWhenOneLeaves) {
  const auto origins = [] {
    std::vector<float> xs;
    for (const auto& piece : Strip()->Pieces()) xs.push_back(piece->originLocPos.x);
    return xs;
  };
  EXPECT_EQ(HintStepOf("gold_pen"), 2);
  EXPECT_EQ(origins(), (std::vector<float>{-12, -8, -4, 0, 4, 8, 12}));
  EXPECT_EQ(Strip()->Limits().From, -12);
  EXPECT_EQ(Strip()->Limits().To, 12);
  Place('o', 0, 0);
  ASSERT_TRUE(OnBoard('o'));
  EXPECT_EQ(origins(), (std::vector<float>{-12, -8, -4, 0, 4, 8}));
  EXPECT_EQ(Strip()->Limits().To, 8);
}

TEST_F(ChessBoardTest, PiecesMayMeetAtACornerButNotAlongAnEdgeAndLiftingOneKeepsTheOthersCrosses) {
  Place('o', 0, 0);
  ASSERT_TRUE(OnBoard('o'));
  EXPECT_EQ(Piece('o')->Cordiante_I(), 0);
  EXPECT_EQ(Board().At(1, 1), BoardCells::Covered);
  // o fills rows 0 and 1 of columns 0 and 1, so these four squares share an edge with it. (2, 2)
  // meets it only at a corner and gets no cross.
  for (const auto [row, column] : {std::pair{2, 0}, {2, 1}, {0, 2}, {1, 2}}) {
    EXPECT_EQ(Board().At(row, column), BoardCells::Crossed);
    EXPECT_TRUE(Crossed(row, column));
  }
  EXPECT_FALSE(Crossed(2, 2));

  // Its top-left square touches o's bottom-right one only at the corner.
  Place('p', 2, 2);
  ASSERT_TRUE(OnBoard('p'));
  EXPECT_EQ(Board().At(4, 2), BoardCells::Covered);

  // One square of w would lie beside p: refused, and back to the strip.
  Place('w', 4, 3);
  EXPECT_FALSE(OnBoard('w'));
  EXPECT_EQ(Piece('w')->Cordiante_I(), -1);
  EXPECT_EQ(Board().At(4, 3), BoardCells::Crossed);

  // o is lifted and let go off the board: its own crosses go, the squares that p crosses as well stay crossed.
  const Vec2 grip = Piece('o')->node->Get<Collider>()->Bounds().Centre();
  // The board gives up o's squares as soon as the piece is lifted, so they are checked before the
  // release. (2, 1) and (1, 2) also border p's square at (2, 2) and keep their crosses, while (0,
  // 2) bordered only o.
  Press(grip);
  Step();
  EXPECT_EQ(Board().At(0, 0), BoardCells::Free);
  EXPECT_FALSE(Crossed(0, 2));
  EXPECT_TRUE(Crossed(2, 1));
  EXPECT_TRUE(Crossed(1, 2));
  MoveTo(Vec2(0, -8));
  Release();
  Wait(0.6);
  EXPECT_EQ(Piece('o')->node->Parent(), Find("strip")) << "a lifted piece let go off the board joins the strip";
  EXPECT_EQ(Piece('o')->Cordiante_J(), -1);
  // Seven less p, which is still on the board.
  EXPECT_EQ(Strip()->Pieces().size(), 6u);
}

// The win depends on every piece lying legally, not on the squares named as correct. The event
// must stay silent until the last of the seven is down, and after it the pieces can no longer be
// moved.
TEST_F(ChessBoardTest, AnyLegalLayoutOfEveryPieceWins) {
  const int won = Count(Find<MiniGame>("chess")->OnWon);
  // Not the skip's layout: every piece elsewhere.
  const std::pair<char, std::pair<int, int>> layout[]{{'i', {7, 4}}, {'x', {5, 1}}, {'u', {4, 5}}, {'o', {0, 1}},
                                                      {'w', {0, 5}}, {'l', {2, 0}}, {'p', {2, 3}}};
  for (const auto& [name, square] : layout) {
    EXPECT_EQ(Heard(won), 0);
    Place(name, square.first, square.second);
    EXPECT_TRUE(OnBoard(name)) << name;
  }
  Wait(1);
  EXPECT_EQ(Heard(won), 1);
  // The string_view leaves out the literal's closing zero, which a loop over the bare literal
  // would take for an eighth piece.
  for (const char name : std::string_view("xiwoplu")) EXPECT_FALSE(Piece(name)->IsInteractionEnabled()) << name;
}

// A restart has to undo both sides: the pieces get back their strip parent, their unset
// coordinates of -1 and their original scale, and all 64 squares lose their state as well as their
// drawn cross.
TEST_F(ChessBoardTest, RestartSendsThePlacedPiecesBackAndClearsTheBoard) {
  Place('o', 0, 0);
  Place('p', 2, 2);
  ASSERT_TRUE(OnBoard('p'));
  Touch("chess/restart_button");
  Wait(0.6);
  for (const char name : std::string_view("op")) {
    EXPECT_EQ(Piece(name)->node->Parent(), Find("strip")) << name;
    EXPECT_EQ(Piece(name)->Cordiante_I(), -1);
    EXPECT_FLOAT_EQ(Piece(name)->node->LocalScale().x, Piece(name)->originScale.x);
  }
  EXPECT_EQ(Strip()->Pieces().size(), 7u);
  for (int row = 0; row < 8; ++row) {
    for (int column = 0; column < 8; ++column) {
      EXPECT_EQ(Board().At(row, column), BoardCells::Free);
      EXPECT_FALSE(Crossed(row, column));
    }
  }
}

TEST_F(ChessBoardTest, TheSkipLaysEveryPieceWhereItBelongsAndWinsOnce) {
  // The coins are there before the skip is pressed, and the counter is attached before any piece
  // moves, so an early win would be heard too.
  Rich();
  const int won = Count(Find<MiniGame>("chess")->OnWon);
  Place('o', 0, 0);
  // Pressed while a refused piece is still on its way back to the strip.
  Place('w', 0, 1);
  Touch("chess/skip_button");
  Wait(0.5);
  EXPECT_EQ(Heard(won), 0) << "the pieces are still on their way";
  Wait(1);
  EXPECT_EQ(Heard(won), 1);
  int covered = 0;
  for (int row = 0; row < 8; ++row) {
    // Each comparison adds 1 or 0. The seven pieces cover 32 of the 64 squares together, so a
    // lower sum would mean a piece missing or two overlapping.
    for (int column = 0; column < 8; ++column) covered += Board().At(row, column) == BoardCells::Covered;
  }
  EXPECT_EQ(covered, 32);
  for (const char name : std::string_view("xiwoplu")) {
    const Ref<ChessBoardPieceDrag> piece = Piece(name);
    EXPECT_TRUE(OnBoard(name));
    EXPECT_EQ(piece->Cordiante_I(), piece->CorrectCordinate_I) << name;
    EXPECT_EQ(piece->Cordiante_J(), piece->CorrectCordinate_J) << name;
    EXPECT_FLOAT_EQ(piece->node->LocalScale().x, 1);
  }
  Wait(3);
  EXPECT_TRUE(Shows("gold_pen"));
  EXPECT_EQ(Heard(won), 1);
}

}  // namespace
}  // namespace test
