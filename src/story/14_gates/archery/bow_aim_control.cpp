/*
 * Turns pointer movement into forces on a body and reports the press and the release. The held
 * callback only adds movement up; the fixed step spends the sum as one force and clears it, so the
 * two need not run at the same rate. Init comes before ResetToOrigin and EnableInteraction, since
 * it stores the position and collider they use.
 */
#include "story/14_gates/archery/bow_aim_control.h"

#include "location/location_utils.h"

namespace story::gates {

void BowAimControl::Describe(Type<BowAimControl>& type) {
  using Self = BowAimControl;
  type.Inject(&Self::Construct);
  type.Required("aimRigidbody", &Self::aimRigidbody).Field("moveForce", &Self::moveForce);
  type.Field("maxSpeed", &Self::maxSpeed).Field("OnTouchedDown", &Self::OnTouchedDown);
  type.Bool("IsDragging", &Self::IsDragging);
}
REGISTER_COMPONENT(BowAimControl);

void BowAimControl::Init() {
  initialPosition = aimRigidbody->node->Position();
  myCollider = node->Get<Collider>();
}

void BowAimControl::ResetToOrigin() {
  aimRigidbody->velocity = Vec2(0);
  aimRigidbody->node->SetPosition(initialPosition);
}

void BowAimControl::EnableInteraction(bool enable) {
  if (myCollider) myCollider->SetEnabled(enable);
}

void BowAimControl::MoveToPosition(Vec3 position) {
  aimRigidbody->velocity = Vec2(0);
  const Vec3 at = aimRigidbody->node->Position();
  aimRigidbody->node->SetPosition(Vec3(position.x, position.y, at.z));
}

void BowAimControl::OnPointerDown() {
  if (LocationsUtils::IsPointerOverUIObject()) return;
  // Measuring starts at the press, so the first held frame adds no jump from an older pointer
  // position.
  previousMousePosition = Input::PointerInWorld();
  accumulatedDelta = Vec2(0);
  OnTouchedDown.Invoke();
}

void BowAimControl::OnPointerHeld() {
  if (LocationsUtils::IsPointerOverUIObject()) return;
  isDragging = true;
  const Vec2 pointer = Input::PointerInWorld();
  accumulatedDelta += pointer - previousMousePosition;
  previousMousePosition = pointer;
}

void BowAimControl::OnFixedStep() {
  // Squared lengths are compared: movement shorter than 0.00001 units stays in the sum until more
  // is added.
  if (isDragging && glm::dot(accumulatedDelta, accumulatedDelta) >= 1e-10f) {
    aimRigidbody->AddForce(moveForce * accumulatedDelta);
    accumulatedDelta = Vec2(0);
  }
  const float speed = glm::length(aimRigidbody->velocity);
  // Both components shrink alike, which keeps the direction: at speed 28 with a limit of 14, the
  // velocity is halved.
  if (speed > maxSpeed) aimRigidbody->velocity *= maxSpeed / speed;
}

void BowAimControl::OnPointerUp() {
  if (!isDragging) return;
  isDragging = false;
  aimRigidbody->velocity = Vec2(0);
  OnTouchedUp.Invoke(BodyPosition());
}

}  // namespace story::gates
