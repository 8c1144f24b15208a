/*
 * Draws a polyline as one untextured quad per segment. Neighbouring quads take their shared
 * corners from the same mitre at the joint, so they meet without a gap.
 */
#include "engine/draw/line.h"

namespace engine {
namespace {

// Repeated points give a zero vector, since normalizing a zero length would yield NaN.
Vec2 Direction(Vec2 from, Vec2 to) { return from == to ? Vec2(0) : glm::normalize(to - from); }

}  // namespace

void Line::Describe(Type<Line>& type) {
  type.Base<Renderer>().Field("points", &Line::points).Field("width", &Line::width);
  type.Field("loop", &Line::loop).Field("worldSpace", &Line::worldSpace);
}
REGISTER_COMPONENT(Line);

Box Line::LocalBounds() const {
  if (points.empty()) return {};
  Box bounds{ToLocal(points[0]), ToLocal(points[0])};
  for (const Vec2& point : points) {
    bounds = {glm::min(bounds.min, ToLocal(point - width / 2)), glm::max(bounds.max, ToLocal(point + width / 2))};
  }
  return bounds;
}

// Adds the directions in and out, turns the sum left and scales it to keep the width even. With
// width 2, going right and then up gives (1, 1), turned to (-1, 1) and divided by 1. An open end
// has one zero direction, which leaves a square cut of half the width.
Vec2 Line::ToEdge(size_t index) const {
  const size_t count = points.size();
  const Vec2 in = loop || index > 0 ? Direction(points[(index + count - 1) % count], points[index]) : Vec2(0);
  const Vec2 out = loop || index + 1 < count ? Direction(points[index], points[(index + 1) % count]) : Vec2(0);
  const Vec2 along = in + out;
  // The floor keeps the mitre of a sharp corner from running away.
  return Vec2(-along.y, along.x) * (width / 2) / std::max(1 + glm::dot(in, out), 0.25f);
}

void Line::Draw(Painter& painter) {
  if (points.size() < 2) return;
  const auto edge = [&](size_t index, float side) {
    return Painter::Corner{ToLocal(points[index] + ToEdge(index) * side)};
  };
  // Four points make three quads, or four when looped, where `next` wraps to 0.
  for (size_t i = 0; i < points.size() - (loop ? 0 : 1); ++i) {
    const size_t next = (i + 1) % points.size();
    painter.Quad(nullptr, {edge(i, 1), edge(i, -1), edge(next, -1), edge(next, 1)});
  }
}

}  // namespace engine
