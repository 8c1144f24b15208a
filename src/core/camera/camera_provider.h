#pragma once

#include "core/camera/camera_focuser.h"

namespace core {

/// The scene's two cameras, and the view that the main one comes back to.
class CameraProvider {
 public:
  CameraProvider(Ref<Camera> mainCamera, Ref<Camera> uiCamera);

  Ref<Camera> MainCamera() const { return mainCamera; }
  Ref<Camera> UI_Camera() const { return uiCamera; }
  core::CameraFocuser& CameraFocuser() { return focuser; }

  /// The width and height of the world in view at the origin size.
  Vec2 MainCameraSize() const { return CalculateCameraSize(); }
  void ResetMainCameraToOriginSize();
  /// Also puts the camera there.
  void SetNewOriginSize(float camSize);

 private:
  Vec2 CalculateCameraSize() const;

  Ref<Camera> mainCamera;
  Ref<Camera> uiCamera;
  core::CameraFocuser focuser;
  Vec3 camOriginPos;
  float camOriginOrthoSize;
};

}  // namespace core
