#pragma once

#include <optional>

#include "story/02_dinner_with_friends/sketch/gliph_template.h"

namespace story::dinner_with_friends {

/// Decides whether a sketch is a 9: the proportions of its key points, and the strokes between them.
struct NineRecognizer {
  bool IsDrawingCorrect(const Sketch& sketch) const;

  /// How far a proportion may be off, as a share of the ideal one.
  float tolerance = 0.4f;
  int minCellsForCheck = 30;

 private:
  static constexpr GliphTemplate _etalonGliph{{0, 0}, {8, 0}, {0, 6}, {8, 6}, {8, 13}, {0, 13}};

  static std::optional<GliphTemplate> ExtractGliphFromCells(const std::vector<Cell>& cells);
  bool CompareGeometry(const GliphTemplate& gliph) const;
  bool IsRatioSimilar(float ratio, float reference) const;
  static bool CheckConnectivity(const Sketch& sketch, const GliphTemplate& gliph);
};

}  // namespace story::dinner_with_friends
