/*
 * Geometry for polygons and circles, a circle being one point with a radius. Polygons are walked
 * edge by edge, the last point joined to the first. In an overlap test a circle takes the same
 * walk as a single edge of no length, so mixed pairs need no case of their own. Bounds and overlap
 * need at least one point and throw without it.
 */
#include "engine/physics/shape.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// Where `origin + t * step` crosses the segment, as t.
std::optional<float> Crossing(Vec2 origin, Vec2 step, Vec2 a, Vec2 b) {
  // Zero means parallel, and even a step that runs along the segment then counts as no crossing.
  // From (0, 0) with step (1, 0), the segment (2, -1) to (2, 1) gives a turn of 2 and t = 4 / 2 =
  // 2.
  const float turn = Cross(step, b - a);
  if (turn == 0) return {};
  const float t = Cross(a - origin, b - a) / turn, along = Cross(a - origin, step) / turn;
  return t >= 0 && along >= 0 && along <= 1 ? std::optional(t) : std::nullopt;
}

float DistanceToSegment(Vec2 point, Vec2 a, Vec2 b) {
  // The single edge of a circle has equal ends, which would divide by zero.
  const float along = a == b ? 0 : glm::dot(point - a, b - a) / glm::dot(b - a, b - a);
  return glm::distance(point, Lerp(a, b, std::clamp(along, 0.0f, 1.0f)));
}

// Stops at the first edge that passes; a test that must see them all returns false.
template <class Test>
bool AnyEdge(const Shape& shape, Test test) {
  for (size_t i = 0; i < shape.points.size(); ++i) {
    if (test(shape.points[i], shape.points[(i + 1) % shape.points.size()])) return true;
  }
  return false;
}

}  // namespace

Shape Shape::Of(const Box& box) { return {{box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}}}; }

Box Shape::Bounds() const {
  Box box{points.at(0), points.at(0)};
  for (const Vec2 point : points) box = {glm::min(box.min, point), glm::max(box.max, point)};
  return {box.min - radius, box.max + radius};
}

bool Shape::Contains(Vec2 point) const {
  if (points.size() == 1) return glm::distance(point, points[0]) <= radius;
  bool inside = false;
  AnyEdge(*this, [&](Vec2 a, Vec2 b) {
    // Each edge to the right of the point flips the answer. Counting one end as above and the
    // other as not skips level edges, so the division is never by zero.
    if ((a.y > point.y) != (b.y > point.y)) inside ^= point.x < Lerp(a.x, b.x, (point.y - a.y) / (b.y - a.y));
    return false;
  });
  return inside;
}

bool Shape::Overlaps(const Shape& other) const {
  // Catches a shape wholly inside the other, where no edges cross.
  if (Contains(other.points.at(0)) || other.Contains(points.at(0))) return true;
  return AnyEdge(*this, [&](Vec2 a, Vec2 b) {
    return AnyEdge(other, [&](Vec2 c, Vec2 d) {
      // Up to 1 the crossing lies on the edge from a to b, so 2 stands for none.
      return Crossing(a, b - a, c, d).value_or(2) <= 1 ||
             std::min(DistanceToSegment(a, c, d), DistanceToSegment(c, a, b)) < radius + other.radius;
    });
  });
}

std::optional<float> Shape::Distance(Vec2 origin, Vec2 direction) const {
  if (Contains(origin)) return 0;
  if (points.size() == 1) {
    const float along = glm::dot(points[0] - origin, direction), aside = Cross(points[0] - origin, direction);
    if (along <= 0 || std::abs(aside) > radius) return {};
    // Subtracts half the chord: centre (10, 3) and radius 5, seen from (0, 0) along (1, 0), give
    // 10 - 4 = 6.
    return along - std::sqrt(radius * radius - aside * aside);
  }
  std::optional<float> nearest;
  AnyEdge(*this, [&](Vec2 a, Vec2 b) {
    if (const auto t = Crossing(origin, direction, a, b); t && (!nearest || *t < *nearest)) nearest = t;
    return false;
  });
  return nearest;
}

}  // namespace engine
