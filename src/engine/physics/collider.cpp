/*
 * Works out a collider's area from its fields, its object's picture or a box, in local units first
 * and then in the world. A radius wins over all else, a picture's outline over the written points,
 * and the box serves when no points are left. Enabling and disabling keep the physics module's
 * list of colliders up to date.
 */
#include "engine/physics/collider.h"

#include "engine/draw/sprite_renderer.h"
#include "engine/physics/physics.h"

namespace engine {

void Collider::Describe(Type<Collider>& type) {
  type.Shorthand("size").Field("size", &Collider::size).Field("offset", &Collider::offset);
  type.Field("radius", &Collider::radius).Field("points", &Collider::points).Field("outline", &Collider::outline);
  type.Field("isTrigger", &Collider::isTrigger).Field("takesPresses", &Collider::takesPresses);
  type.Check([](Collider& self) {
    Require(self.points.empty() || self.points.size() >= 3, "a polygon has three points or more");
  });
}
REGISTER_COMPONENT(Collider);

Box Collider::LocalBox() const {
  if (size) return Box::Around(offset, *size);
  // A hit box that is set but empty does not fall back to the node's box; the renderer's bounds
  // are tried next.
  Box box = node->hitBox.value_or(node->box);
  if (box.IsEmpty()) {
    if (const auto renderer = node->Get<Renderer>()) box = renderer->LocalBounds();
  }
  return {box.min + offset, box.max + offset};
}

Shape Collider::LocalShape() const {
  if (radius > 0) return Shape::Circle(offset, radius);
  Shape shape{points};
  if (const auto renderer = node->Get<SpriteRenderer>(); outline && renderer && renderer->sprite) {
    shape.points = renderer->sprite->outline;
    // Scaled before the offset is added, so `artScale` does not touch the offset.
    for (Vec2& point : shape.points) point *= node->artScale;
  }
  for (Vec2& point : shape.points) point += offset;
  return shape.points.empty() ? Shape::Of(LocalBox()) : shape;
}

Shape Collider::WorldShape() const {
  Shape shape = LocalShape();
  for (Vec2& point : shape.points) point = node->LocalToWorld(point);
  const Vec3 scale = glm::abs(node->WorldScale());
  // A circle stays a circle: a scale of (2, -3) turns radius 1 into 3.
  shape.radius *= std::max(scale.x, scale.y);
  return shape;
}

bool Collider::Contains(Vec2 point) const {
  if (radius > 0 || outline || !points.empty()) return WorldShape().Contains(point);
  const Vec3 scale = node->WorldScale();
  // A plain box is tested in local space, which needs an inverse, so a node with a zero scale
  // contains nothing.
  return scale.x != 0 && scale.y != 0 && LocalBox().Contains(node->WorldToLocal(point));
}

std::pair<SortingLayer, int> Collider::Sorting() const {
  const auto renderer = node->Get<Renderer>();
  return renderer ? std::pair(renderer->sortingLayer, renderer->sortingOrder) : sorting;
}

void Collider::OnEnabled() { Physics::Get().colliders.emplace_back(this); }
void Collider::OnDisabled() { std::erase(Physics::Get().colliders, Ref(this)); }

}  // namespace engine
