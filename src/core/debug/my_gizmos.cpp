/*
 * Builds outline objects at run time: a circle around an area, and the shape of a collider as a
 * child of its item. `AddLoop` makes the closed line that both use, and its callers supply the
 * points.
 */
#include "core/debug/my_gizmos.h"

#include <numbers>

#include "engine/draw/line.h"
#include "engine/physics/collider.h"

namespace core {
namespace {

constexpr int kCirclePoints = 30;

Ref<Line> AddLoop(std::string name, Ref<Node> parent, Color color, float width, int order) {
  const Ref<Line> line = World::Create(std::move(name), parent)->Add<Line>();
  line->color = color;
  line->width = width;
  line->loop = true;
  line->material = Shader::Additive;
  line->SetSorting(SortingLayer::VeryTop, order);
  return line;
}

}  // namespace

Ref<Line> MyGizmos::HighlightPlacingArea(Vec3 centerPos, float radius, Color color, Ref<Node> parent,
                                         const std::string& name) {
  // The width is a twentieth of the radius, 0.1 for radius 2, and stays as it is when `updateLine`
  // is later given another radius.
  const Ref<Line> line = AddLoop("Line_Circ_" + name, parent, color, radius * 0.05f, 100);
  // Must come before `updateLine`, which chooses the centre of the points by it.
  line->worldSpace = true;
  updateLine(line, centerPos, radius);
  return line;
}

void MyGizmos::updateLine(Ref<Line> lineCirc, Vec3 centerPos, float radius) {
  if (!lineCirc) return;
  lineCirc->node->SetPosition(centerPos);
  // World-space points carry the centre themselves; otherwise they lie around the node, which has
  // just been moved there.
  const Vec2 centre = lineCirc->worldSpace ? Vec2(centerPos) : Vec2(0);
  lineCirc->points.clear();
  for (int k = 0; k < kCirclePoints; ++k) {
    // The points are 12 degrees apart, from 0 to 348. The line is a loop, so the first point is
    // not repeated at the end.
    const float angle = k * 2 * std::numbers::pi_v<float> / kCirclePoints;
    lineCirc->points.push_back(centre + radius * Vec2(std::cos(angle), std::sin(angle)));
  }
}

void MyGizmos::VisualizeCollider(Ref<Node> item, Ref<Collider> collider) {
  // A radius above 0 marks a circle, which is skipped. Each call that gets past this line adds
  // another line object to the item.
  if (!collider || collider->radius > 0) return;
  const Shape shape = collider->LocalShape();
  // The line turns with the item, so its points are the collider's own.
  const Ref<Line> line = AddLoop("Collider for " + item->name, item, {0, 1, 0, 1}, 0.1f, 300);
  line->points = shape.points;

  // Only a collider with points of its own or an outline is logged; the others stop here, already
  // drawn.
  if (collider->points.empty() && !collider->outline) return;
  Log::Info("Item: {}", item->name);
  Log::Info("colliderPath count: {}", shape.points.size());
  for (const Vec2 point : shape.points) Log::Info("Point: ({}, {})", point.x, point.y);
  Log::Info("-----------------");
}

}  // namespace core
