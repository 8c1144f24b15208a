#pragma once

#include "location/items/item_inter.h"
#include "location/location_utils.h"

namespace location {

enum class TiltActionType { RotateItem, MoveItem };
ENUM_NAMES(TiltActionType, RotateItem, MoveItem)

enum class TiltMovementType { Horizontal, Vertical, AllDirections };
ENUM_NAMES(TiltMovementType, Horizontal, Vertical, AllDirections)

/// Turns or rolls as the device is tilted. It never finishes by itself.
class ItemDefDeviceTilt : public ItemInter {
 public:
  static void Describe(Type<ItemDefDeviceTilt>& type);
  /// Every call flips the sign of the multiplier.
  void Initialize(Ref<Location> loc) override;
  void EnableInteraction(bool isEnabled) override;
  void OnFrame() override;
  void OnFixedStep() override;

  void StopItemMovement() { itemsRigidBody2D->velocity = {}; }
  /// Between a negative limit and a positive one. The answer is in [0, 360].
  static float ClampAngle(float angle, float from, float to);
  /// The local position, brought within its limits.
  Vec2 ClampPosiion() const;

  /// Units a second, or degrees a fixed step, for each unit of gravity. A negative one rolls downhill.
  float accelerationMultyplier = 1;
  Ref<Body> itemsRigidBody2D;
  TiltActionType tiltActionType = TiltActionType::RotateItem;
  TiltMovementType tiltMovementType = TiltMovementType::Horizontal;
  bool clampRotation = false;
  FromTo<float> fromToRotation;
  bool clampPosition = false;
  FromTo<float> fromToPosition;
  FromTo<Vec2> fromToPositionAllDirections;

 private:
  bool IsListening() const { return IsInitialized && IsInteractionEnabled(); }
  void RotateItem();
  void MoveItem();

  Vec2 acceleration{0};
  Vec2 newVelocity{0};
};

}  // namespace location
