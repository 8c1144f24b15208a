#pragma once

#include "core/core.h"

namespace engine {
class Line;
}

namespace core {

/// Outlines that show a tester where things can be touched and dropped.
struct MyGizmos {
  static Ref<Line> HighlightPlacingArea(Vec3 centerPos, float radius, Color color, Ref<Node> parent,
                                        const std::string& name);
  static void updateLine(Ref<Line> lineCirc, Vec3 centerPos, float radius);
  /// Boxes and polygons only.
  static void VisualizeCollider(Ref<Node> item, Ref<Collider> collider);
};

}  // namespace core
