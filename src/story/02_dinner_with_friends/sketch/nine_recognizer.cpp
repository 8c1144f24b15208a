/*
 * Recognizes a 9 in three stages, from cheap to costly. `ExtractGliphFromCells` picks six key
 * points out of the lit cells, `CompareGeometry` holds their proportions against the ideal ones,
 * and `CheckConnectivity` looks for lit ways between them. Only proportions count, so the 9 may be
 * drawn at another size or place. The extraction relies on cells listed row by row from the top.
 */
#include "story/02_dinner_with_friends/sketch/nine_recognizer.h"

#include <algorithm>
#include <cmath>

namespace story::dinner_with_friends {
namespace {

constexpr int kSmallestLoop = 2;
constexpr float kNearlyZero = 0.01f;

/// The cell of column `x` that is nearest to row `y`, and of two the upper one. The column must have one.
Cell NearestInColumn(std::vector<Cell> cells, int x, int y) {
  std::erase_if(cells, [x](Cell cell) { return cell.x != x; });
  return std::ranges::min(cells, {}, [y](Cell cell) { return std::abs(cell.y - y); });
}

}  // namespace

bool NineRecognizer::IsDrawingCorrect(const Sketch& sketch) const {
  const std::vector<Cell> cells = sketch.GetDrawnCells();
  // The test for no cells matters even if the minimum is set to 0, since the extraction needs at
  // least one.
  if (cells.empty() || std::ssize(cells) < minCellsForCheck) return false;
  const auto gliph = ExtractGliphFromCells(cells);
  // The tail must end freely: a lit cell above its left end, beside the one to the right, would
  // make two neighbours and fail.
  return gliph && sketch.CountNeighbors(gliph->EndLeft) <= 1 && CompareGeometry(*gliph) &&
         CheckConnectivity(sketch, *gliph);
}

std::optional<GliphTemplate> NineRecognizer::ExtractGliphFromCells(const std::vector<Cell>& cells) {
  const auto [left, right] = std::ranges::minmax(cells, {}, [](Cell cell) { return cell.x; });
  GliphTemplate gliph;
  gliph.TopLeft = NearestInColumn(cells, left.x, 0);
  gliph.TopRight = NearestInColumn(cells, right.x, 0);
  if (gliph.LoopWidth() < kSmallestLoop) return {};

  // Guesses a loop as high as it is wide, then takes the nearest lit cells. In the drawing of
  // `Skip`, the guess is row 1 + 8 = 9, which gives (1, 7) on the left and (9, 9) on the right.
  const int middleRow = gliph.TopLeft.y + gliph.LoopWidth();
  gliph.MidLeft = NearestInColumn(cells, left.x, middleRow);
  gliph.MidRight = NearestInColumn(cells, right.x, middleRow);
  // The last cell is the rightmost of the lowest row; the search below finds the leftmost of that
  // row.
  gliph.CornerRight = cells.back();
  gliph.EndLeft = *std::ranges::find(cells, gliph.CornerRight.y, [](Cell cell) { return cell.y; });

  const bool hasLoop = gliph.MidLeft.y - gliph.TopLeft.y >= kSmallestLoop;
  const bool hasTail = gliph.MidRight.y < gliph.CornerRight.y && gliph.EndLeft != gliph.MidLeft;
  return hasLoop && hasTail ? std::optional(gliph) : std::nullopt;
}

bool NineRecognizer::CompareGeometry(const GliphTemplate& gliph) const {
  return IsRatioSimilar(gliph.LoopAspectRatio(), _etalonGliph.LoopAspectRatio()) &&
         IsRatioSimilar(gliph.Tail1AspectRatio(), _etalonGliph.Tail1AspectRatio()) &&
         IsRatioSimilar(gliph.TailToLoopWidthRatio(), _etalonGliph.TailToLoopWidthRatio());
}

bool NineRecognizer::IsRatioSimilar(float ratio, float reference) const {
  // A ratio can't be divided by an ideal of 0, such as the lean of the tail, so there the
  // tolerance is an absolute limit. Elsewhere it is a share: against the ideal loop of 8/6, a loop
  // of 8 by 5 is off by 0.2 and passes at 0.4, while 8 by 4 is off by 0.5 and fails.
  if (std::abs(reference) < kNearlyZero) return std::abs(ratio) < tolerance;
  if (std::abs(ratio) < kNearlyZero) return std::abs(reference) < tolerance;
  return std::abs(1 - ratio / reference) < tolerance;
}

bool NineRecognizer::CheckConnectivity(const Sketch& sketch, const GliphTemplate& gliph) {
  const auto& [topLeft, topRight, midLeft, midRight, corner, end] = gliph;
  // The top corners are barred for the middle stroke, or the way round over the top would stand in
  // for it.
  return sketch.HasPath(midLeft, midRight, {topLeft, topRight}) && sketch.HasPath(topLeft, topRight) &&
         sketch.HasPath(topRight, midRight) && sketch.HasPath(topLeft, midLeft) && sketch.HasPath(midRight, corner) &&
         sketch.HasPath(corner, end);
}

}  // namespace story::dinner_with_friends
