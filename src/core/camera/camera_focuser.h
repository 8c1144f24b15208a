#pragma once

#include "core/core.h"
#include "engine/draw/camera.h"
#include "engine/tween/tween.h"

namespace core {

/// Where the camera is to look, and how it gets there.
struct CamFocusData {
  static void Describe(Type<CamFocusData>& type);

  Ref<Node> focusPosition;
  float camOrthoSize = 5;
  float focusAnimDuration = 1;
  float startDelay = 0;
  Ease ease = Ease::Linear;
};

/// Moves and zooms the camera, which keeps its depth. A new move does not stop one that is under way: for that, call
/// `KillTweens` or `ResetCamera` first.
class CameraFocuser : public Object {
 public:
  explicit CameraFocuser(Ref<Camera> mainCamera);

  void FocusOnPosition(const CamFocusData& data, Action onComplete = {});
  void FocusOnPosition(Vec3 targetPos, float orthoSize, float duration, Action onComplete = {});
  /// Without the data's delay and easing.
  void FocusOnLocalPosition(const CamFocusData& data, Action onComplete = {});
  void FocusOnLocalPosition(Vec3 targetPos, float orthoSize, float duration, Action onComplete = {});
  void FocusOnLocalPosition(Vec3 targetPos, float orthoSize, float duration, float delay, Action onComplete);
  void FocusOnOriginPos(float duration, Action onComplete = {});

  Routine FocusOnPositionWaiting(CamFocusData data);
  Routine FocusOnOriginPosWaiting(float duration);
  void FocusInstantly(const CamFocusData& data);

  /// Leaves the camera where it is. No callback runs.
  void KillTweens();
  void ResetCamera();
  void ResetToDefaultSize();
  /// Takes the camera as it stands for the origin.
  void UpdateOriginData();

 private:
  /// Runs a zoom beside `move`, with the same timing, and returns the zoom.
  Tween Zoom(Tween move, float orthoSize, float duration, float delay = 0, Ease ease = Ease::OutQuad);
  Tween ZoomToOrigin(float duration);
  Vec3 AtCameraDepth(Vec3 point) const;

  Ref<Camera> _mainCamera;
  Ref<Node> _mainCamTransform;
  Vec3 originPos;
  Vec3 originLocalPos;
  float originSize = 0;
};

}  // namespace core
