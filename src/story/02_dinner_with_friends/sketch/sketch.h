#pragma once

#include <vector>

#include "engine/base/math.h"

namespace story::dinner_with_friends {

/// A cell of the grid, or a step between cells: x to the right, y down.
using Cell = glm::ivec2;

inline constexpr Cell kDown{0, 1}, kUp{0, -1}, kLeft{-1, 0}, kRight{1, 0};

/// Which cells of the drawing toy are lit.
class Sketch {
 public:
  Sketch() = default;
  Sketch(int width, int height) : rows(height, std::vector<bool>(width)) {}

  bool Contains(Cell cell) const;
  /// False outside the grid.
  bool IsLit(Cell cell) const { return Contains(cell) && rows.at(cell.y).at(cell.x); }
  void Light(Cell cell) { rows.at(cell.y).at(cell.x) = true; }

  /// Row by row from the top, left to right.
  std::vector<Cell> GetDrawnCells() const;
  /// The lit ones of the four beside it.
  int CountNeighbors(Cell cell) const;
  /// Whether lit cells join the two. The way may begin or end on a cell of `avoided`, but not pass through one.
  bool HasPath(Cell from, Cell to, const std::vector<Cell>& avoided = {}) const;

 private:
  std::vector<std::vector<bool>> rows;
};

}  // namespace story::dinner_with_friends
