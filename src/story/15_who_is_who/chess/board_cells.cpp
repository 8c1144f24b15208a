/*
 * Keeps the grid of the chess board as plain numbers, apart from nodes and pictures. A caller
 * turns a point into a square, asks Fits, then calls Fill and CrossNeighbors in that order.
 * Because Fits accepts only free squares, a crossed square refuses a piece just as a covered one
 * does, and this alone keeps pieces from touching along an edge.
 */
#include "story/15_who_is_who/chess/board_cells.h"

namespace story::who_is_who {
namespace {

/// Cut toward zero. A value too large for an int, or not a number, gives nothing, rather than the undefined result
/// that a plain cast would.
std::optional<int> Truncated(float value) {
  if (!std::isfinite(value) || std::abs(value) > 1e6f) return std::nullopt;
  return static_cast<int>(std::trunc(value));
}

}  // namespace

void PieceLineDescription::Describe(Type<PieceLineDescription>& type) {
  type.Required("LineState", &PieceLineDescription::LineState).Shorthand("LineState");
}

std::pair<int, int> BoardCells::InversePosToBoardPoint(Vec2 pos) {
  const auto x = Truncated(pos.x / SquareSize);
  const auto y = Truncated(pos.y / SquareSize);
  // The point (2.5, -1.3) gives 2.14 and -1.11, so (2, -1). The failure value (9, 9) is past both
  // edges, so a caller's range test rejects it.
  if (!x || !y || *x < 0 || *y > 0) return {kColumns + 1, kRows + 1};
  return {*x, *y};
}

std::vector<BoardCells::Square> BoardCells::CoveredBy(const PieceShape& shape, int row, int column) {
  std::vector<Square> covered;
  for (int i = 0; i < std::ssize(shape); ++i) {
    const auto& line = shape[i].LineState;
    for (int c = 0; c < std::ssize(line); ++c) {
      if (line[c]) covered.push_back({row + i, column + c});
    }
  }
  return covered;
}

bool BoardCells::Fits(const PieceShape& shape, int row, int column) const {
  return std::ranges::all_of(CoveredBy(shape, row, column), [this](Square square) {
    // The board test must come first, because At throws for a square outside the grid.
    return IsOnBoard(square.row, square.column) && At(square.row, square.column) == Free;
  });
}

void BoardCells::Fill(const PieceShape& shape, int row, int column, int value) {
  for (const Square square : CoveredBy(shape, row, column)) {
    if (IsOnBoard(square.row, square.column)) cells[square.row][square.column] = value;
  }
}

std::vector<BoardCells::Square> BoardCells::CrossNeighbors(const PieceShape& shape, int row, int column) {
  std::vector<Square> crossed;
  for (const Square square : CoveredBy(shape, row, column)) {
    for (const Square offset : Neighbors) {
      const Square next{square.row + offset.row, square.column + offset.column};
      // The shape must already be filled in, or its own squares would still be free and get
      // crossed. Marking a square at once also keeps it from being listed twice when two squares
      // of the shape share it.
      if (!IsOnBoard(next.row, next.column) || At(next.row, next.column) != Free) continue;
      cells[next.row][next.column] = Crossed;
      crossed.push_back(next);
    }
  }
  return crossed;
}

std::string BoardCells::Print() const {
  std::string text;
  for (const auto& row : cells) {
    for (const int value : row) text += fmt::format("{}\t", value);
    text += '\n';
  }
  return text;
}

}  // namespace story::who_is_who
