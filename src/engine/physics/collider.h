#pragma once

#include "engine/draw/renderer.h"
#include "engine/physics/shape.h"

namespace engine {

/// An area that takes presses and answers queries. With no fields it is the object's hit area from the drawing, or else
/// its box. Otherwise, in local units: `{size: [2, 1], offset: [0, 1]}`, `{radius: 1}`, `{points: [[0, 0], ...]}`, or
/// `{outline: true}` for the outline of its picture.
class Collider : public Component {
 public:
  static void Describe(Type<Collider>& type);

  /// These answer whether or not it is enabled. Apart from `LocalShape`, points and bounds are in the world.
  Shape LocalShape() const;
  Shape WorldShape() const;
  Box Bounds() const { return WorldShape().Bounds(); }
  bool Contains(Vec2 point) const;
  bool Overlaps(const Collider& other) const { return WorldShape().Overlaps(other.WorldShape()); }

  /// Where it lies among its equals in depth when its object draws nothing.
  void SetSorting(SortingLayer layer, int order) { sorting = {layer, order}; }
  std::pair<SortingLayer, int> Sorting() const;

  Vec2 offset{0};
  std::optional<Vec2> size;
  float radius = 0;
  std::vector<Vec2> points;
  bool outline = false;

  /// Reports the colliders of bodies that enter and leave it, and stops none.
  bool isTrigger = false;
  /// False for an area that is only there to be asked about, such as a drop target.
  bool takesPresses = true;

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  Box LocalBox() const;

  std::pair<SortingLayer, int> sorting{SortingLayer::Default, 0};
};

}  // namespace engine
