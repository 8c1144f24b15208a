/*
 * Answers questions about the lit cells of the grid. `Contains` guards each lookup made through
 * `IsLit`, so neighbours and paths may be probed past the edge. Cells join only by their sides,
 * never by corners.
 */
#include "story/02_dinner_with_friends/sketch/sketch.h"

#include <algorithm>
#include <array>

namespace story::dinner_with_friends {
namespace {

constexpr std::array kSteps{kDown, kUp, kLeft, kRight};

}  // namespace

bool Sketch::Contains(Cell cell) const {
  // The row is tested first, so a sketch without rows never reaches `front`.
  return cell.y >= 0 && cell.y < std::ssize(rows) && cell.x >= 0 && cell.x < std::ssize(rows.front());
}

std::vector<Cell> Sketch::GetDrawnCells() const {
  std::vector<Cell> cells;
  for (int y = 0; y < std::ssize(rows); ++y) {
    for (int x = 0; x < std::ssize(rows.front()); ++x) {
      if (IsLit({x, y})) cells.emplace_back(x, y);
    }
  }
  return cells;
}

int Sketch::CountNeighbors(Cell cell) const {
  return static_cast<int>(std::ranges::count_if(kSteps, [&](Cell step) { return IsLit(cell + step); }));
}

bool Sketch::HasPath(Cell from, Cell to, const std::vector<Cell>& avoided) const {
  if (!IsLit(from) || !IsLit(to)) return false;
  // Serves as both the queue and the record of visited cells. Each cell enters once, so the search
  // ends. It is walked by index because adding a cell may move the storage.
  std::vector reached{from};
  for (size_t i = 0; i < reached.size(); ++i) {
    if (reached[i] == to) return true;
    for (const Cell step : kSteps) {
      const Cell next = reached[i] + step;
      // The goal is let in even if it is to be avoided; it was found lit above.
      const bool isOpen = next == to || (IsLit(next) && std::ranges::count(avoided, next) == 0);
      if (isOpen && std::ranges::count(reached, next) == 0) reached.push_back(next);
    }
  }
  return false;
}

}  // namespace story::dinner_with_friends
