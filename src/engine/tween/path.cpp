/*
 * Cuts straight, Catmull-Rom and Bezier paths into corners, and keeps the length walked so far
 * beside each corner. Both curved kinds go through AddBezier, which continues from the last
 * corner, so the start must be added first. At searches the lengths, so equal shares cover equal
 * distances however unevenly a curve was sampled.
 */
#include "engine/tween/path.h"

#include <algorithm>

#include "engine/base/error.h"

namespace engine {

Polyline::Polyline(Vec3 start, std::vector<Vec3> points, PathType type) {
  Add(start);
  if (type == PathType::Linear) {
    for (const Vec3 point : points) Add(point);
  } else if (type == PathType::Bezier) {
    Require(points.size() % 3 == 0, "A Bezier path has three points to a segment");
    for (size_t i = 0; i < points.size(); i += 3) AddBezier(points[i + 1], points[i + 2], points[i]);
  } else {
    if (points.empty() || points.front() != start) points.insert(points.begin(), start);
    const auto tangent = [&](size_t i) {
      // A Catmull-Rom tangent is half the way between the neighbours, and a Bezier handle is a
      // third of the tangent, hence a sixth.
      return (points[std::min(i + 1, points.size() - 1)] - points[i ? i - 1 : 0]) / 6.0f;
    };
    for (size_t i = 1; i < points.size(); ++i)
      AddBezier(points[i - 1] + tangent(i - 1), points[i] - tangent(i), points[i]);
  }
}

void Polyline::Add(Vec3 point) {
  distances.push_back(corners.empty() ? 0 : distances.back() + glm::distance(corners.back(), point));
  corners.push_back(point);
}

void Polyline::AddBezier(Vec3 handleOut, Vec3 handleIn, Vec3 end) {
  constexpr int kPieces = 24;
  const Vec3 start = corners.back();
  for (int piece = 1; piece <= kPieces; ++piece) {
    const float t = static_cast<float>(piece) / kPieces, s = 1 - t;
    Add(s * s * s * start + 3 * s * s * t * handleOut + 3 * s * t * t * handleIn + t * t * t * end);
  }
}

Vec3 Polyline::At(float share) const {
  const float distance = std::max(share, 0.0f) * distances.back();
  // The first corner beyond `distance`. Corners that coincide are skipped, so the division below
  // is never by zero; a share of 1 or more finds none and gives the last corner.
  const auto i = static_cast<size_t>(std::ranges::upper_bound(distances, distance) - distances.begin());
  if (i == corners.size()) return corners.back();
  return Lerp(corners[i - 1], corners[i], (distance - distances[i - 1]) / (distances[i] - distances[i - 1]));
}

}  // namespace engine
