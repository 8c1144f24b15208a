/*
 * Sizes the camera so that a location of fixed height fills the gap between two interface anchors,
 * then centres the location in that gap. Construct must have supplied the store and the camera
 * provider first.
 */
#include "location/location_repositioner.h"

namespace location {
namespace {

/// Of every screen, in world units.
constexpr float kLocationHeight = 20;

}  // namespace

void LocationRepositioner::Describe(Type<LocationRepositioner>& type) {
  type.Inject(&LocationRepositioner::Construct);
  type.AfterLoad([](LocationRepositioner& self) { self.originScale = self.node->LocalScale().x; });
}
REGISTER_COMPONENT(LocationRepositioner);

void LocationRepositioner::Construct(GlobalResourcesStore& globalResourcesStore, CameraProvider& cameraProvider) {
  _globalResourcesStore = &globalResourcesStore;
  _cameraProvider = &cameraProvider;
  mainCamera = cameraProvider.MainCamera();
  uiCamera = cameraProvider.UI_Camera();
}

void LocationRepositioner::AdjustLocationAndCamera() {
  const auto top = [this] { return _globalResourcesStore->TopPointOfLocation->Position().y; };
  const auto bottom = [this] { return _globalResourcesStore->BottomPointOfLocation->Position().y; };
  Require(top() > bottom(), "the interface leaves no room for the location");

  // A smaller gap needs a larger view: with a default size of 10 and anchors at 8 and -8, it is 10
  // * 20 / 16 = 12.5.
  _cameraProvider->SetNewOriginSize(_globalResourcesStore->MainCamDefaultSize * kLocationHeight / (top() - bottom()));
  // The anchors may have moved with the camera.
  node->SetPosition(Vec3(0, (top() + bottom()) * 0.5f, 0));
}

}  // namespace location
