/*
 * Animates a shot with two arrow sprites, one lying on the bow and one that flies, together with
 * the camera. A shot goes through StretchArrow, ReleaseArrow and ReloadArrow in turn, with
 * Unstretch as the way out of a draw that is not shot. Each step first kills the tweens on
 * whatever it is about to move, so that an interrupted step cannot keep pulling at it. Init must
 * run before the first flight, because ReloadArrow returns the flying arrow to the position stored
 * there.
 */
#include "story/14_gates/archery/bow_and_arrow_control.h"

namespace story::gates {

void ArrowAppearance::Describe(Type<ArrowAppearance>& type) {
  type.Required("posTr", &ArrowAppearance::posTr).Field("scale", &ArrowAppearance::scale);
}

void ArrowBehaviorSettings::Describe(Type<ArrowBehaviorSettings>& type) {
  type.Required("from", &ArrowBehaviorSettings::from).Required("to", &ArrowBehaviorSettings::to);
}

void BowAndArrowControl::Describe(Type<BowAndArrowControl>& type) {
  using Self = BowAndArrowControl;
  type.Inject(&Self::Construct);
  type.Required("arrowOnBow", &Self::arrowOnBow).Required("arrowForRelease", &Self::arrowForRelease);
  type.Required("arrowBehaviorSettings", &Self::arrowBehaviorSettings);
  type.Required("arrowStretchPos", &Self::arrowStretchPos).Required("reloadPath", &Self::reloadPath);
  type.Field("arrowStretchDuration", &Self::arrowStretchDuration).Field("arrowFlyDuration", &Self::arrowFlyDuration);
  type.Field("stretchSound", &Self::stretchSound).Field("releaseSound", &Self::releaseSound);
  type.Bool("IsFlying", &Self::IsFlying);
  // ReloadArrow and Unstretch read the first and last points of the path, which an empty one does
  // not have.
  type.Check([](const Self& self) { Require(!self.reloadPath.empty(), "the reload needs a path"); });
}
REGISTER_COMPONENT(BowAndArrowControl);

void BowAndArrowControl::Init() { initialReleaseArrowPos = Vec2(arrowForRelease->node->Position()); }

void BowAndArrowControl::StretchArrow() {
  const Ref<Node> arrow = arrowOnBow->node;
  tween::Kill(arrow);
  tween::LocalMove(arrow, Vec3(arrowStretchPos.To, arrow->LocalPosition().z), arrowStretchDuration).Ease(Ease::OutSine);
  const Ref<Camera> camera = cameraProvider->MainCamera();
  tween::Kill(camera);
  // The focuser's tweens are stopped apart from those on the camera, so that neither kind works
  // against the zoom below.
  cameraProvider->CameraFocuser().KillTweens();
  tween::Value(camera, camera->orthographicSize, kDrawnZoom, arrowStretchDuration, [camera](float size) {
    camera->orthographicSize = size;
  }).Ease(Ease::OutSine);
  if (stretchSound) SoundManager::PlaySound(stretchSound, 1);
}

void BowAndArrowControl::Unstretch() {
  const Ref<Camera> camera = cameraProvider->MainCamera();
  tween::Kill(camera);
  cameraProvider->CameraFocuser().KillTweens();
  cameraProvider->CameraFocuser().ResetCamera();
  tween::Kill(arrowOnBow->node);
  // The reload leaves the arrow at the last point of its path, so this point undoes the pull
  // without playing the reload.
  const Vec3 start = reloadPath.back();
  arrowOnBow->node->SetLocalPosition(start);
}

float BowAndArrowControl::ScaleAt(float height) const {
  const auto& [from, to] = arrowBehaviorSettings;
  const float a = from.atPosition().y, b = to.atPosition().y;
  // Heights outside the two points are clamped. With heights 0 and 4 and scales 1 and 0.5, a
  // height of 2 gives t = 0.5 and a scale of 0.75, and a height of 6 gives 0.5. Equal heights
  // would divide by zero, so they take the scale of `from`.
  const float t = a == b ? 0 : std::clamp((height - a) / (b - a), 0.0f, 1.0f);
  return from.scale + t * (to.scale - from.scale);
}

void BowAndArrowControl::ReleaseArrow(Vec2 targetArrowPosition) {
  const Ref<Camera> camera = cameraProvider->MainCamera();
  tween::Kill(camera);
  cameraProvider->CameraFocuser().KillTweens();
  cameraProvider->CameraFocuser().FocusOnOriginPos(0.1f);
  arrowOnBow->node->SetActive(false);
  EnableReleaseArrow(true);

  const Ref<Node> arrow = arrowForRelease->node;
  tween::Kill(arrow);
  isFlying = true;
  tween::Move(arrow, Vec3(targetArrowPosition, arrow->Position().z), arrowFlyDuration).Ease(Ease::OutSine);
  // The move and the scale last equally long, so the end of the scale also stands for the arrival.
  tween::Scale(arrow, ScaleAt(targetArrowPosition.y), arrowFlyDuration)
      .Ease(Ease::OutSine)
      .OnComplete(this, [this, targetArrowPosition] {
        // Cleared before the event, so that a listener asking IsFlying finds the flight over.
        isFlying = false;
        OnArrowHit.Invoke(targetArrowPosition);
      });
  if (releaseSound) SoundManager::PlaySound(releaseSound, 1);
}

void BowAndArrowControl::ReloadArrow(Action OnComplete) {
  const Ref<Node> flying = arrowForRelease->node;
  tween::Kill(flying);
  // Only the position is put back; whether this arrow is shown is left to EnableReleaseArrow.
  flying->SetPosition(Vec3(initialReleaseArrowPos, flying->Position().z));
  const Ref<Node> arrow = arrowOnBow->node;
  tween::Kill(arrow);
  // Placed at the start of the path before it is shown, so it does not appear where the last shot
  // left it.
  arrow->SetLocalPosition(reloadPath.front());
  arrow->SetActive(true);
  tween::LocalPath(arrow, reloadPath, kReloadSeconds, PathType::CatmullRom).OnComplete(this, [OnComplete] {
    if (OnComplete) OnComplete();
  });
}

}  // namespace story::gates
