/*
 * Ties a component to a Box2D body that exists only while the component is enabled. Enabling
 * creates the body, lists it with the physics module and builds one fixture from the object's
 * collider; around each step the node's place and the fields are copied in and the results copied
 * back. The fixture carries the collider's address, so that a contact can be traced back to it.
 */
#include "engine/physics/body.h"

#include <box2d/box2d.h>

#include "engine/physics/physics.h"

namespace engine {
namespace {

b2Vec2 ToSimulation(Vec2 v) { return {v.x, v.y}; }
Vec2 FromSimulation(b2Vec2 v) { return {v.x, v.y}; }

void AddFixture(b2Body& simulated, const Body& body, const Collider& collider) {
  const Shape shape = collider.LocalShape();
  const Vec2 scale = body.node->WorldScale();
  std::vector<b2Vec2> points;
  for (const Vec2 point : shape.points) points.push_back(ToSimulation(point * scale));

  b2CircleShape circle;
  b2PolygonShape polygon;
  b2FixtureDef fixture;
  if (shape.radius > 0) {
    circle.m_p = points[0];
    // A Box2D circle cannot be stretched, so the radius grows by the larger of the two axis
    // scales.
    circle.m_radius = collider.WorldShape().radius;
    fixture.shape = &circle;
  } else {
    Require(points.size() <= b2_maxPolygonVertices && !collider.Bounds().IsEmpty(),
            "A body's collider needs an area, and at most eight points");
    // Box2D keeps the convex hull of the points, so hollows are filled in.
    polygon.Set(points.data(), static_cast<int>(points.size()));
    fixture.shape = &polygon;
  }
  // At density 1 the mass equals the area, so the division gives the fixture the wanted mass at
  // any size: a 2 by 3 box of mass 12 gets density 2.
  b2MassData unit;
  fixture.shape->ComputeMass(&unit, 1);
  fixture.density = body.mass / unit.mass;
  fixture.friction = body.friction;
  fixture.restitution = body.bounciness;
  fixture.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
  simulated.CreateFixture(&fixture);
}

}  // namespace

void Body::Describe(Type<Body>& type) {
  type.Shorthand("type").Field("type", &Body::bodyType).Field("gravityScale", &Body::gravityScale);
  type.Field("drag", &Body::drag).Field("freezeRotation", &Body::freezeRotation).Field("mass", &Body::mass);
  type.Field("friction", &Body::friction).Field("bounciness", &Body::bounciness).Field("force", &Body::force);
  type.Needs<Collider>();
}
REGISTER_COMPONENT(Body);

void Body::OnEnabled() {
  // The defaults will do, since `Push` sets type, place and motion before each step.
  const b2BodyDef definition;
  simulated = Physics::Get().Simulation().CreateBody(&definition);
  Physics::Get().bodies.emplace_back(this);
  AddFixture(*simulated, *this, *node->Get<Collider>());
}

void Body::OnDisabled() {
  // Force not yet applied is dropped, so that it does not strike when the body is enabled again.
  pendingForce = Vec2(0);
  std::erase(Physics::Get().bodies, Ref(this));
  Physics::Get().Simulation().DestroyBody(std::exchange(simulated, nullptr));
}

void Body::Push() {
  // Indexed by `BodyType`, so the order must follow that enum.
  constexpr b2BodyType kTypes[] = {b2_staticBody, b2_kinematicBody, b2_dynamicBody};
  simulated->SetType(kTypes[static_cast<int>(bodyType)]);
  simulated->SetTransform(ToSimulation(node->Position()), glm::radians(node->Angle()));
  simulated->SetFixedRotation(freezeRotation);
  simulated->SetLinearVelocity(ToSimulation(velocity));
  simulated->SetAngularVelocity(freezeRotation ? 0 : glm::radians(angularVelocity));
  simulated->SetGravityScale(gravityScale);
  simulated->SetLinearDamping(drag);
  // Taking the pending force also clears it, which limits `AddForce` to one step.
  const Vec2 push = force + std::exchange(pendingForce, Vec2(0));
  if (push != Vec2(0)) simulated->ApplyForceToCenter(ToSimulation(push), true);
  if (b2Fixture* fixture = simulated->GetFixtureList()) {
    const Ref<Collider> collider = node->Get<Collider>();
    fixture->SetSensor(collider->isTrigger || !collider->IsEnabled());
  }
}

void Body::Pull() {
  // The simulation does not move a static body, so there is nothing to bring back.
  if (bodyType == BodyType::Static) return;
  node->SetPosition(FromSimulation(simulated->GetPosition()));
  if (!freezeRotation) node->SetAngle(glm::degrees(simulated->GetAngle()));
  velocity = FromSimulation(simulated->GetLinearVelocity());
  angularVelocity = glm::degrees(simulated->GetAngularVelocity());
}

}  // namespace engine
