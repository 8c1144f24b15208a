#pragma once

#include "engine/draw/renderer.h"

namespace engine {

/// A line of even width through some points, in the renderer's colour.
class Line : public Renderer {
 public:
  static void Describe(Type<Line>& type);

  Box LocalBounds() const override;
  void Draw(Painter& painter) override;

  std::vector<Vec2> points;
  float width = 0.1f;
  /// Joins the last point to the first.
  bool loop = false;
  /// The points and the width are in the world's units, not the object's.
  bool worldSpace = false;

 private:
  Vec2 ToLocal(Vec2 point) const { return worldSpace ? node->WorldToLocal(point) : point; }
  /// From a point to the line's left edge, mitred.
  Vec2 ToEdge(size_t index) const;
};

}  // namespace engine
