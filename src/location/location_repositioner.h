#pragma once

#include "core/camera/camera_provider.h"
#include "core/config/global_resources_store.h"
#include "location/location_base.h"

namespace location {

/// Fits the camera and the location into the space that the interface's two bars leave.
class LocationRepositioner : public Behaviour {
 public:
  static void Describe(Type<LocationRepositioner>& type);
  void Construct(GlobalResourcesStore& globalResourcesStore, CameraProvider& cameraProvider);

  void AdjustLocationAndCamera();
  /// The root's x scale as it was loaded.
  float OriginScale() const { return originScale; }

 private:
  float originScale = 1;
  GlobalResourcesStore* _globalResourcesStore = nullptr;
  CameraProvider* _cameraProvider = nullptr;
  Ref<Camera> mainCamera;
  Ref<Camera> uiCamera;
};

}  // namespace location
