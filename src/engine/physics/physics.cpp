/*
 * Holds the enabled colliders and bodies, answers point, shape and ray queries, and runs the fixed
 * step. A step pushes the bodies' state into Box2D, advances it, pulls the results back, and
 * compares the new touches with the last ones to report what ended and what began. Solid contacts
 * come from Box2D, while trigger touches are found by testing the shapes directly.
 */
#include "engine/physics/physics.h"

#include <box2d/box2d.h>

#include <algorithm>

namespace engine {
namespace {

// Sibling indices from the top of the tree down. Compared as lists, {0, 2} is greater than {0, 1},
// and a child at {0, 1, 0} is greater than its parent at {0, 1}, so later siblings and children
// lie in front.
std::vector<int> TreePlace(Ref<Node> node) {
  std::vector<int> place;
  for (; node; node = node->Parent()) place.insert(place.begin(), node->SiblingIndex());
  return place;
}

bool IsInFront(const Ref<Collider>& a, const Ref<Collider>& b) {
  constexpr float kSameDepth = 1e-4f;
  // A smaller z is nearer: a at 1 and b at 3 leave a gap of 2, so a comes first.
  const float gap = b->node->Position().z - a->node->Position().z;
  if (std::abs(gap) > kSameDepth) return gap > 0;
  if (a->Sorting() != b->Sorting()) return a->Sorting() > b->Sorting();
  return TreePlace(a->node) > TreePlace(b->node);
}

template <class Test>
std::vector<Ref<Collider>> Select(std::string_view tag, Test test) {
  std::vector<Ref<Collider>> found;
  for (const auto& collider : Physics::Colliders()) {
    if ((tag.empty() || collider->node->tag == tag) && test(*collider)) found.push_back(collider);
  }
  std::ranges::stable_sort(found, IsInFront);
  return found;
}

void Tell(const Ref<Collider>& told, const Ref<Collider>& other, void (Behaviour::*hook)(Collider&)) {
  // An exit concerns a touch from the last step, whose colliders may have gone since, hence the
  // check.
  if (!told || !other.Stored()) return;
  told->node->ForEachRunning<Behaviour>([&](Behaviour& behaviour) { (behaviour.*hook)(*other); });
}

}  // namespace

Physics::Physics() = default;
Physics::~Physics() = default;

Ref<Collider> Physics::Pick(Vec2 point) {
  const auto found =
      Select({}, [&](const Collider& collider) { return collider.takesPresses && collider.Contains(point); });
  return found.empty() ? Ref<Collider>() : found.front();
}

std::vector<Ref<Collider>> Physics::OverlapPoint(Vec2 point, std::string_view tag) {
  return Select(tag, [&](const Collider& collider) { return collider.Contains(point); });
}

std::vector<Ref<Collider>> Physics::Overlap(const Shape& shape, std::string_view tag) {
  return Select(tag, [&](const Collider& collider) { return collider.WorldShape().Overlaps(shape); });
}

std::optional<Physics::Hit> Physics::Raycast(Vec2 origin, Vec2 direction, float length, std::string_view tag) {
  // A zero direction cannot be normalized and is left alone; it can then hit only shapes that
  // contain the origin.
  if (direction != Vec2(0)) direction = glm::normalize(direction);
  std::optional<Hit> hit;
  for (const auto& collider : Select(tag, [](const Collider&) { return true; })) {
    const auto distance = collider->WorldShape().Distance(origin, direction);
    // Only a strictly nearer hit replaces the last, so at equal distances the collider in front
    // wins.
    if (distance && *distance <= length && (!hit || *distance < hit->distance)) {
      hit = {collider, origin + direction * *distance, *distance};
    }
  }
  return hit;
}

b2World& Physics::Simulation() {
  if (!simulation) simulation = std::make_unique<b2World>(b2Vec2(0, -9.81f));
  return *simulation;
}

std::vector<Physics::Touch> Physics::FindTouches() {
  std::vector<Touch> found;
  const auto colliderOf = [](b2Fixture* fixture) {
    return reinterpret_cast<Collider*>(fixture->GetUserData().pointer);
  };
  for (b2Contact* contact = Simulation().GetContactList(); contact; contact = contact->GetNext()) {
    // Sensors are left to the loop below, which also finds triggers that have no body.
    if (!contact->IsTouching() || contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor()) continue;
    found.push_back({colliderOf(contact->GetFixtureA()), colliderOf(contact->GetFixtureB()), false});
  }

  for (const auto& body : bodies) {
    const Ref<Collider> own = body->node->Get<Collider>();
    for (const auto& other : colliders) {
      // The list holds only enabled colliders, but a body's own may be disabled while the body
      // runs, so it is checked here.
      if (other == own || !own->IsRunning() || !(own->isTrigger || other->isTrigger)) continue;
      const Touch touch{own, other, true};
      // Two bodies meet here once from each side. `Touch` ignores the order of its pair, so the
      // second find is dropped.
      if (own->Overlaps(*other) && !std::ranges::count(found, touch)) found.push_back(touch);
    }
  }
  return found;
}

void Physics::Step(float seconds) {
  // When the last body goes while touches remain, one more step runs to report their exits.
  if (bodies.empty() && touches.empty()) return;
  for (const auto& body : bodies) body->Push();
  Simulation().Step(seconds, 8, 3);
  for (const auto& body : bodies) body->Pull();

  // The new list is in place before any hook runs. A pair found in both lists hears nothing.
  const std::vector<Touch> before = std::exchange(touches, FindTouches());
  const auto tell = [](const Touch& touch, void (Behaviour::*hook)(Collider&)) {
    Tell(touch.a, touch.b, hook);
    Tell(touch.b, touch.a, hook);
  };
  for (const Touch& touch : before) {
    if (std::ranges::count(touches, touch)) continue;
    tell(touch, touch.isTrigger ? &Behaviour::OnTriggerExit : &Behaviour::OnCollisionExit);
  }
  for (const Touch& touch : touches) {
    if (std::ranges::count(before, touch)) continue;
    tell(touch, touch.isTrigger ? &Behaviour::OnTriggerEnter : &Behaviour::OnCollisionEnter);
  }
}

}  // namespace engine
