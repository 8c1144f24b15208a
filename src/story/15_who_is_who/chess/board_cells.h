#pragma once

#include "engine/script.h"

namespace story::who_is_who {

using namespace engine;

/// One row of a piece's shape, from the left: true where the piece covers the square. As a field: `[true, false]`.
struct PieceLineDescription {
  static void Describe(Type<PieceLineDescription>& type);

  std::vector<bool> LineState;
};

/// The rows of a piece's shape, from the top. Row 0, square 0 is the piece's anchor.
using PieceShape = std::vector<PieceLineDescription>;

/// The chess board's rules, without pictures: which squares are covered, which are crossed off because they touch a
/// piece along an edge, and where a point of the board falls.
class BoardCells {
 public:
  static constexpr int kRows = 8;
  static constexpr int kColumns = 8;
  /// World units, at the board's own scale.
  static constexpr float SquareSize = 1.167f;
  static constexpr float HalfSquare = 0.5835f;

  enum Cell { Free = 0, Covered = 1, Crossed = 2 };

  struct Square {
    int row = 0;
    int column = 0;
    bool operator==(const Square&) const = default;
  };

  /// The four edge neighbours as (row, column) offsets, in the order that they are crossed.
  static constexpr std::array<Square, 4> Neighbors{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};

  /// A point in the board's space, whose origin is its top-left corner, to (column, row) counted as the board does:
  /// each divided by a square and cut toward zero, so that a little to the left or above still counts as the first.
  /// The row comes out zero or negative. Anything left of or above that, or not a number, gives (columns + 1, rows +
  /// 1).
  static std::pair<int, int> InversePosToBoardPoint(Vec2 pos);
  /// Where a piece whose anchor is on that square stands, in the board's space.
  static Vec2 SquarePosition(int row, int column) { return {column * SquareSize, -row * SquareSize}; }

  /// The squares that a shape with its anchor at (row, column) would cover.
  static std::vector<Square> CoveredBy(const PieceShape& shape, int row, int column);
  static bool IsOnBoard(int row, int column) { return row >= 0 && row < kRows && column >= 0 && column < kColumns; }

  /// Whether every square of the shape is on the board and free.
  bool Fits(const PieceShape& shape, int row, int column) const;
  void Fill(const PieceShape& shape, int row, int column, int value);
  /// Crosses off the free squares next to the shape, and says which.
  std::vector<Square> CrossNeighbors(const PieceShape& shape, int row, int column);
  void Clear() { cells = {}; }

  int At(int row, int column) const { return cells.at(row).at(column); }
  /// One line a row, the values tab-separated.
  std::string Print() const;

 private:
  std::array<std::array<int, kColumns>, kRows> cells{};
};

}  // namespace story::who_is_who
