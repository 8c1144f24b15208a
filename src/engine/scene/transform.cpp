/*
 * Converts between local and world transforms. Position, angles and scale are stored relative to
 * the parent; world setters convert into those values and end in the local setters, which call
 * `MarkStale`. The matrix is rebuilt by `UpdateMatrix` when `WorldMatrix` is next asked for.
 */
#include <cmath>

#include "engine/scene/node.h"

namespace engine {
namespace {

glm::mat3 Rotation(Vec3 degrees) {
  if (degrees == Vec3(0)) return glm::mat3(1);
  const Vec3 turn = glm::radians(degrees);
  const float sz = std::sin(turn.z), cz = std::cos(turn.z);
  const glm::mat3 aboutZ{cz, sz, 0, -sz, cz, 0, 0, 0, 1};
  if (degrees.x == 0 && degrees.y == 0) return aboutZ;
  const float sx = std::sin(turn.x), cx = std::cos(turn.x), sy = std::sin(turn.y), cy = std::cos(turn.y);
  // The rightmost factor acts first, giving the order z, x, y.
  return glm::mat3{cy, 0, -sy, 0, 1, 0, sy, 0, cy} * glm::mat3{1, 0, 0, 0, cx, sx, 0, -sx, cx} * aboutZ;
}

// Picks 1 for a zero axis, so (2, 0, 1) becomes (2, 1, 1) and can be divided by.
Vec3 Invertible(Vec3 scale) { return glm::mix(scale, Vec3(1), glm::equal(scale, Vec3(0))); }

/// A mirrored parent turns its children the other way.
Vec3 TurnSense(const Node& parent) {
  const Vec3 scale = parent.WorldScale();
  // Mirroring both axes equals a half turn and keeps the sense, hence the sign of the product.
  return {1, 1, scale.x * scale.y < 0 ? -1 : 1};
}

}  // namespace

void Node::SetLocalPosition(Vec3 value) {
  position = value;
  MarkStale();
}

void Node::SetLocalScale(Vec3 value) {
  scale = value;
  MarkStale();
}

void Node::SetLocalAngles(Vec3 value) {
  angles = value;
  MarkStale();
}

void Node::SetPosition(Vec3 value) { SetLocalPosition(parent ? parent->WorldToLocal(value) : value); }

void Node::SetPosition(Vec2 value) {
  SetLocalPosition(parent ? Vec2(parent->WorldToLocal(Vec3(value, Position().z))) : value);
}

Vec3 Node::WorldScale() const { return parent ? parent->WorldScale() * scale : scale; }

// Under a parent of world scale 2, a wanted 6 is stored as 3.
void Node::SetWorldScale(Vec3 value) { SetLocalScale(parent ? value / Invertible(parent->WorldScale()) : value); }

// Under a mirrored parent at 30 degrees, a local 10 reads as 30 - 10 = 20. `SetAngles` reverses
// it: (20 - 30) * -1 = 10.
Vec3 Node::Angles() const { return parent ? parent->Angles() + angles * TurnSense(*parent) : angles; }

void Node::SetAngles(Vec3 value) { SetLocalAngles(parent ? (value - parent->Angles()) * TurnSense(*parent) : value); }

void Node::SetAngle(float degrees) { SetAngles({Vec2(Angles()), degrees}); }

Vec3 Node::WorldToLocal(Vec3 point) const {
  if (parent) point = parent->WorldToLocal(point);
  // Undoes move, turn and scale in that order; the transpose of a rotation is its inverse. With
  // position 1, scale 2 and no turn, 5 becomes (5 - 1) / 2 = 2.
  return glm::transpose(Rotation(angles)) * (point - position) / Invertible(scale);
}

// The children of a stale object are stale already.
void Node::MarkStale() {
  // Updating a child's matrix updates its ancestors first, so nothing below a stale object can be
  // fresh and the walk may stop.
  if (std::exchange(stale, true)) return;
  for (const auto& child : children) child->MarkStale();
}

void Node::UpdateMatrix() const {
  const glm::mat3 turn = Rotation(angles);
  const Matrix local{Vec4(turn[0] * scale.x, 0), Vec4(turn[1] * scale.y, 0), Vec4(turn[2] * scale.z, 0),
                     Vec4(position, 1)};
  matrix = parent ? parent->WorldMatrix() * local : local;
  stale = false;
}

}  // namespace engine
