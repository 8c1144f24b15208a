#pragma once

#include <optional>
#include <vector>

#include "engine/base/math.h"

namespace engine {

/// A polygon, convex or not, or a circle: one point with a radius.
struct Shape {
  static Shape Of(const Box& box);
  static Shape Circle(Vec2 centre, float radius) { return {{centre}, radius}; }

  Box Bounds() const;
  bool Contains(Vec2 point) const;
  bool Overlaps(const Shape& other) const;
  /// How far along a ray of unit direction the shape begins; 0 from inside.
  std::optional<float> Distance(Vec2 origin, Vec2 direction) const;

  std::vector<Vec2> points;
  float radius = 0;
};

}  // namespace engine
