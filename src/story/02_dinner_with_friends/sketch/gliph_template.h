#pragma once

#include "story/02_dinner_with_friends/sketch/sketch.h"

namespace story::dinner_with_friends {

/// The six key points of a 9:
///
///     TopLeft ---- TopRight
///        |            |
///     MidLeft ---- MidRight
///                     |
///     EndLeft ---- CornerRight
struct GliphTemplate {
  Cell TopLeft, TopRight, MidLeft, MidRight, CornerRight, EndLeft;

  int LoopWidth() const { return TopRight.x - TopLeft.x; }

  // Each is 0 where it would divide by 0.
  float LoopAspectRatio() const { return Ratio(LoopWidth(), MidLeft.y - TopLeft.y); }
  /// How far the tail leans, in columns to a row.
  float Tail1AspectRatio() const { return Ratio(CornerRight.x - MidRight.x, CornerRight.y - MidRight.y); }
  float TailToLoopWidthRatio() const { return Ratio(CornerRight.x - EndLeft.x, LoopWidth()); }

 private:
  static float Ratio(int a, int b) { return b == 0 ? 0 : static_cast<float>(a) / static_cast<float>(b); }
};

}  // namespace story::dinner_with_friends
