#pragma once

#include "core/camera/camera_provider.h"
#include "location/location_base.h"

namespace location {

/// Slides a background that is wider than the view while a finger rests near an edge. The camera must stand at x = 0.
class LocationScroller : public Behaviour {
 public:
  static constexpr float speed = 1.5f;  ///< Units a second.

  static void Describe(Type<LocationScroller>& type);
  void Construct(CameraProvider& camProvider) { _camProvider = &camProvider; }

 private:
  void OnFirstFrame() override { StartRoutine(Measure()); }
  void OnFrame() override;
  Routine Measure();
  void Move(float direction);
  void SetX(float x) { tr->SetPosition(Vec2(x, tr->Position().y)); }

  CameraProvider* _camProvider = nullptr;
  Ref<Node> tr;
  float bgSize = 0;
  /// The width of the zones at the edges.
  float sideGap = 0;
  /// The background's x when its right or left edge is in view.
  float clipRightWallPos = 0;
  float clipLeftWallPos = 0;
  bool isStarted = false;
};

}  // namespace location
