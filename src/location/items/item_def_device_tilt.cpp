/*
 * Turns the device's acceleration into the rotation or the velocity of an item. Each frame samples
 * the sensor, and each fixed step applies the latest sample through RotateItem or MoveItem, as
 * tiltActionType says. Both need the item to be initialized and open to interaction.
 */
#include "location/items/item_def_device_tilt.h"

namespace location {

void ItemDefDeviceTilt::Describe(Type<ItemDefDeviceTilt>& type) {
  using Self = ItemDefDeviceTilt;
  type.Base<ItemInter>().Needs<Body>().Field("itemsRigidBody2D", &Self::itemsRigidBody2D);
  type.Field("accelerationMultyplier", &Self::accelerationMultyplier);
  type.Field("tiltActionType", &Self::tiltActionType).Field("tiltMovementType", &Self::tiltMovementType);
  type.Field("clampRotation", &Self::clampRotation).Field("fromToRotation", &Self::fromToRotation);
  type.Field("clampPosition", &Self::clampPosition).Field("fromToPosition", &Self::fromToPosition);
  type.Field("fromToPositionAllDirections", &Self::fromToPositionAllDirections);
  type.Handler("StopItemMovement", &Self::StopItemMovement);
  type.AfterLoad([](Self& self) {
    if (!self.itemsRigidBody2D) self.itemsRigidBody2D = self.node->Get<Body>();
    // MoveItem sets the velocity itself, so the world's gravity must add nothing to it.
    self.itemsRigidBody2D->gravityScale = 0;
    self.attachedCollider->isTrigger = true;
  });
}
REGISTER_COMPONENT(ItemDefDeviceTilt);

void ItemDefDeviceTilt::Initialize(Ref<Location> loc) {
  ItemInter::Initialize(loc);
  accelerationMultyplier = -accelerationMultyplier;
}

void ItemDefDeviceTilt::EnableInteraction(bool isEnabled) {
  ItemInter::EnableInteraction(isEnabled);
  itemsRigidBody2D->bodyType = isEnabled ? BodyType::Dynamic : BodyType::Kinematic;
  if (!isEnabled) StopItemMovement();  // A kinematic body would coast on.
}

void ItemDefDeviceTilt::OnFrame() {
  if (IsListening()) acceleration = Vec2(Input::Acceleration()) * accelerationMultyplier;
}

void ItemDefDeviceTilt::OnFixedStep() {
  if (IsListening()) tiltActionType == TiltActionType::RotateItem ? RotateItem() : MoveItem();
}

void ItemDefDeviceTilt::RotateItem() {
  Node& body = *itemsRigidBody2D->node;
  // The tilt is added once per fixed step with no time factor, so the rate of turning depends on
  // the step rate.
  const float angle = WrapAngle(body.LocalAngle()) + acceleration.x;
  body.SetLocalAngles({0, 0, clampRotation ? ClampAngle(angle, fromToRotation.From, fromToRotation.To) : angle});
}

void ItemDefDeviceTilt::MoveItem() {
  newVelocity = acceleration;
  if (tiltMovementType == TiltMovementType::Horizontal) newVelocity.y = 0;
  if (tiltMovementType == TiltMovementType::Vertical) newVelocity.x = 0;
  // The velocity is replaced, not added to: a level device brings the item to a halt instead of
  // letting it roll on.
  itemsRigidBody2D->velocity = newVelocity;
  if (clampPosition) node->SetLocalPosition(Vec3(ClampPosiion(), 0));
}

float ItemDefDeviceTilt::ClampAngle(float angle, float from, float to) {
  angle = WrapAngle(angle);
  // With limits of -30 and 30, a wrapped 320 is over 180 and is raised to 330, while 40 is cut to
  // 30.
  return angle > 180 ? std::max(angle, from + 360) : std::min(angle, to);
}

Vec2 ItemDefDeviceTilt::ClampPosiion() const {
  Vec2 position = node->LocalPosition();
  if (tiltMovementType == TiltMovementType::AllDirections) {
    return glm::clamp(position, fromToPositionAllDirections.From, fromToPositionAllDirections.To);
  }
  // A reference to the one axis that moves, so the clamp writes into position and the other
  // coordinate passes through unchanged.
  float& along = tiltMovementType == TiltMovementType::Horizontal ? position.x : position.y;
  along = glm::clamp(along, fromToPosition.From, fromToPosition.To);
  return position;
}

}  // namespace location
