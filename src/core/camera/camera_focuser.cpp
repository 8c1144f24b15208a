/*
 * Drives the main camera between views with two tweens side by side, one on the camera's node for
 * position and one on the camera for orthographic size. The timed moves all go through `Zoom`, and
 * their callback hangs on the zoom tween, which shares its duration and delay with the move. The
 * origin is a snapshot of the camera, taken at construction and again by `UpdateOriginData`, to
 * which the resets and origin moves return.
 */
#include "core/camera/camera_focuser.h"

namespace core {

void CamFocusData::Describe(Type<CamFocusData>& type) {
  type.Field("focusPosition", &CamFocusData::focusPosition)
      .Field("camOrthoSize", &CamFocusData::camOrthoSize)
      .Field("focusAnimDuration", &CamFocusData::focusAnimDuration)
      .Field("startDelay", &CamFocusData::startDelay)
      .Field("ease", &CamFocusData::ease)
      .Shorthand("focusPosition");
}

CameraFocuser::CameraFocuser(Ref<Camera> mainCamera) : _mainCamera(mainCamera), _mainCamTransform(mainCamera->node) {
  UpdateOriginData();
}

void CameraFocuser::FocusOnPosition(const CamFocusData& data, Action onComplete) {
  const float duration = data.focusAnimDuration;
  const Tween move = tween::Move(_mainCamTransform, AtCameraDepth(data.focusPosition->Position()), duration);
  Zoom(move, data.camOrthoSize, duration, data.startDelay, data.ease).OnComplete(std::move(onComplete));
}

void CameraFocuser::FocusOnPosition(Vec3 targetPos, float orthoSize, float duration, Action onComplete) {
  const Tween move = tween::Move(_mainCamTransform, AtCameraDepth(targetPos), duration);
  Zoom(move, orthoSize, duration).OnComplete(std::move(onComplete));
}

void CameraFocuser::FocusOnLocalPosition(const CamFocusData& data, Action onComplete) {
  FocusOnLocalPosition(data.focusPosition->LocalPosition(), data.camOrthoSize, data.focusAnimDuration,
                       std::move(onComplete));
}

void CameraFocuser::FocusOnLocalPosition(Vec3 targetPos, float orthoSize, float duration, Action onComplete) {
  FocusOnLocalPosition(targetPos, orthoSize, duration, 0, std::move(onComplete));
}

void CameraFocuser::FocusOnLocalPosition(Vec3 targetPos, float orthoSize, float duration, float delay,
                                         Action onComplete) {
  const Tween move = tween::LocalMove(_mainCamTransform, AtCameraDepth(targetPos), duration);
  Zoom(move, orthoSize, duration, delay).OnComplete(std::move(onComplete));
}

void CameraFocuser::FocusOnOriginPos(float duration, Action onComplete) {
  ZoomToOrigin(duration).OnComplete(std::move(onComplete));
}

// Takes `data` by value so that the coroutine's frame owns a copy, since a reference could dangle
// once the caller has moved on. `arrived` is passed as the completion callback and is then what
// the coroutine waits for.
Routine CameraFocuser::FocusOnPositionWaiting(CamFocusData data) {
  const Signal arrived;
  FocusOnPosition(data, arrived);
  co_await arrived;
}

Routine CameraFocuser::FocusOnOriginPosWaiting(float duration) { co_await ZoomToOrigin(duration); }

void CameraFocuser::FocusInstantly(const CamFocusData& data) {
  // Read first: the target may hang under the camera.
  const Vec2 target(data.focusPosition->Position());
  // Kills running tweens, which would otherwise go on writing over the size and position set
  // below.
  ResetCamera();
  _mainCamera->orthographicSize = data.camOrthoSize;
  _mainCamTransform->SetPosition(target);
}

void CameraFocuser::KillTweens() {
  // Moves are keyed to the node and zooms to the camera, so both have to be killed.
  tween::Kill(_mainCamTransform);
  tween::Kill(_mainCamera);
}

void CameraFocuser::ResetCamera() {
  KillTweens();
  ResetToDefaultSize();
}

// Restores the position as well as the size. Tweens are left running here, which is why
// `ResetCamera` kills them first.
void CameraFocuser::ResetToDefaultSize() {
  _mainCamTransform->SetPosition(originPos);
  _mainCamera->orthographicSize = originSize;
}

void CameraFocuser::UpdateOriginData() {
  originPos = _mainCamTransform->Position();
  originLocalPos = _mainCamTransform->LocalPosition();
  originSize = _mainCamera->orthographicSize;
}

Tween CameraFocuser::Zoom(Tween move, float orthoSize, float duration, float delay, Ease ease) {
  move.Delay(delay).Ease(ease);
  const auto setSize = [camera = _mainCamera](float size) { camera->orthographicSize = size; };
  // The starting size is read at this call, not when the delay runs out: at size 13 with 5 asked
  // for, the zoom runs from 13 to 5.
  return tween::Value(_mainCamera, _mainCamera->orthographicSize, orthoSize, duration, setSize).Delay(delay).Ease(ease);
}

Tween CameraFocuser::ZoomToOrigin(float duration) {
  return Zoom(tween::Move(_mainCamTransform, originPos, duration), originSize, duration);
}

// Only z comes from the camera: (3, 4, 0) with the camera at z -40 becomes (3, 4, -40).
Vec3 CameraFocuser::AtCameraDepth(Vec3 point) const { return {point.x, point.y, _mainCamTransform->Position().z}; }

}  // namespace core
