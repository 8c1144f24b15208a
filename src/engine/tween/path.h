#pragma once

#include <vector>

#include "engine/base/enum_names.h"
#include "engine/base/math.h"

namespace engine {

/// With `Bezier` each segment is three points: its end, the handle at its start, and the handle at its end.
enum class PathType { Linear, CatmullRom, Bezier };
ENUM_NAMES(PathType, Linear, CatmullRom, Bezier)

/// A path cut into short straight pieces, so that it can be walked at an even speed.
class Polyline {
 public:
  Polyline() = default;
  Polyline(Vec3 start, std::vector<Vec3> points, PathType type);

  /// The point at that share of the length.
  Vec3 At(float share) const;

 private:
  void Add(Vec3 point);
  void AddBezier(Vec3 handleOut, Vec3 handleIn, Vec3 end);

  std::vector<Vec3> corners;
  std::vector<float> distances;
};

}  // namespace engine
