#pragma once

#include "core/camera/camera_provider.h"
#include "location/location_base.h"

namespace story::gates {

using namespace location;

/// The aim marker: a body without gravity that a finger pushes about by forces, and whose release shoots.
class BowAimControl : public Behaviour {
 public:
  static void Describe(Type<BowAimControl>& type);
  void Construct(CameraProvider& cameraProvider) { mainCamera = cameraProvider.MainCamera(); }

  void Init();
  void ResetToOrigin();
  /// Its collider: whether it can be pressed.
  void EnableInteraction(bool enable);
  void MoveToPosition(Vec3 position);

  bool IsDragging() const { return isDragging; }
  Vec2 BodyPosition() const { return Vec2(node->Position()); }

  Ref<Body> aimRigidbody;
  /// Force per world unit of pointer movement.
  float moveForce = 60;
  /// World units a second.
  float maxSpeed = 14;

  Event<> OnTouchedDown;
  Event<Vec2> OnTouchedUp;

 private:
  void OnPointerDown() override;
  void OnPointerHeld() override;
  void OnPointerUp() override;
  void OnFixedStep() override;

  Ref<Collider> myCollider;
  Ref<Camera> mainCamera;
  Vec2 accumulatedDelta{0};
  Vec2 previousMousePosition{0};
  bool isDragging = false;
  Vec3 initialPosition{0};
};

}  // namespace story::gates
