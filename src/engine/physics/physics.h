#pragma once

#include <memory>
#include <vector>

#include "engine/base/module.h"
#include "engine/physics/body.h"

class b2World;

namespace engine {

/// Queries over the running colliders, and the fixed step of the bodies. A `tag`, when given, keeps a query to the
/// objects that carry it.
class Physics : public Module<Physics> {
 public:
  struct Hit {
    Ref<Collider> collider;
    Vec2 point;
    float distance;
  };

  Physics();
  ~Physics();

  /// Who takes a press there: the nearest to the camera, and among equals the one drawn on top.
  static Ref<Collider> Pick(Vec2 point);
  /// In that same order.
  static std::vector<Ref<Collider>> OverlapPoint(Vec2 point, std::string_view tag = {});
  static std::vector<Ref<Collider>> Overlap(const Shape& shape, std::string_view tag = {});
  static std::optional<Hit> Raycast(Vec2 origin, Vec2 direction, float length, std::string_view tag = {});
  static const std::vector<Ref<Collider>>& Colliders() { return Get().colliders; }

  void Step(float seconds);

 private:
  friend class Body;
  friend class Collider;

  struct Touch {
    Ref<Collider> a, b;
    bool isTrigger;
    bool operator==(const Touch& o) const { return (a == o.a && b == o.b) || (a == o.b && b == o.a); }
  };

  b2World& Simulation();
  std::vector<Touch> FindTouches();

  std::vector<Ref<Collider>> colliders;
  std::vector<Ref<Body>> bodies;
  std::vector<Touch> touches;
  std::unique_ptr<b2World> simulation;
};

}  // namespace engine
