/*
 * Holds the main camera's home view and keeps it in step with the focuser's own copy of the
 * origin.
 */
#include "core/camera/camera_provider.h"

namespace core {

CameraProvider::CameraProvider(Ref<Camera> mainCamera, Ref<Camera> uiCamera)
    : mainCamera(mainCamera),
      uiCamera(uiCamera),
      focuser(mainCamera),
      camOriginPos(mainCamera->node->Position()),
      camOriginOrthoSize(mainCamera->orthographicSize) {}

void CameraProvider::ResetMainCameraToOriginSize() {
  mainCamera->orthographicSize = camOriginOrthoSize;
  mainCamera->node->SetPosition(camOriginPos);
}

void CameraProvider::SetNewOriginSize(float camSize) {
  camOriginOrthoSize = camSize;
  // The camera must stand at the new view first, because `UpdateOriginData` copies the origin from
  // the camera itself.
  ResetMainCameraToOriginSize();
  focuser.UpdateOriginData();
}

// Orthographic size is half the height, so size 13 at aspect 0.5 gives 13 by 26.
Vec2 CameraProvider::CalculateCameraSize() const { return 2 * camOriginOrthoSize * Vec2(mainCamera->Aspect(), 1); }

}  // namespace core
