/*
 * Holds the shots of the intro, which differ in what ends them. The plain shot waits for a flag
 * that FinishScene clears, the walk is timed by distance and speed, and the face shot adds a
 * camera move after the flag is cleared. A subclass changes either Play as a whole or just
 * WaiForPlay, which keeps the start and finish events.
 */
#include "game/intro/intro_scenes.h"

namespace game {
namespace {

/// The fade begins while Phil is still walking.
constexpr float kShareOfWalkAwaited = 0.93f;
constexpr float kZoomSeconds = 2;

}  // namespace

void DefCutScene::Describe(Type<DefCutScene>& type) {
  type.Field("OnSceneStarted", &DefCutScene::OnSceneStarted).Field("OnSceneFinished", &DefCutScene::OnSceneFinished);
  type.Handler("FinishScene", &DefCutScene::FinishScene);
}
REGISTER_COMPONENT(DefCutScene);

Routine DefCutScene::Play() {
  // Set before the event, so that a listener that calls FinishScene at once still ends the shot.
  _isPlaying = true;
  OnSceneStarted.Invoke();
  co_await WaiForPlay();
  OnSceneFinished.Invoke();
}

Routine DefCutScene::WaiForPlay() {
  co_await While([this] { return _isPlaying; });
}

void CutScenePhilWalks::Describe(Type<CutScenePhilWalks>& type) {
  type.Base<DefCutScene>().Inject(&CutScenePhilWalks::Construct).Required("philAnim", &CutScenePhilWalks::philAnim);
  type.Field("moveSpeed", &CutScenePhilWalks::moveSpeed).Field("waitInTheEnd", &CutScenePhilWalks::waitInTheEnd);
  type.Check([](CutScenePhilWalks& self) { Require(self.moveSpeed > 0, "moveSpeed must be above 0"); });
}
REGISTER_COMPONENT(CutScenePhilWalks);

Routine CutScenePhilWalks::Play() {
  philAnim->Loop("walk");
  const Vec3 end = philAnim->node->Position();
  // Half the camera's width plus one unit lies just past the right edge when the camera is centred
  // on x = 0.
  const Vec3 start(_cameraProvider->MainCameraSize().x / 2 + 1, end.y, 0);
  // For example, a walk of 6 units at speed 2 takes 3 seconds, of which 2.79 are awaited below.
  const float seconds = glm::distance(start, end) / moveSpeed;
  tween::Move(philAnim->node, end, seconds).From(start).Ease(Ease::Linear);
  co_await Seconds(seconds * kShareOfWalkAwaited);
  co_await Seconds(waitInTheEnd);
}

void ScenePhilFace::Describe(Type<ScenePhilFace>& type) {
  type.Base<DefCutScene>().Inject(&ScenePhilFace::Construct);
  type.Field("camSize", &ScenePhilFace::camSize).Required("camTarget", &ScenePhilFace::camTarget);
}
REGISTER_COMPONENT(ScenePhilFace);

Routine ScenePhilFace::WaiForPlay() {
  co_await DefCutScene::WaiForPlay();
  const Ref<Camera> camera = _cameraProvider->MainCamera();
  tween::Move(camera->node, camTarget->Position(), kZoomSeconds).Ease(Ease::Linear);
  const auto setSize = [camera](float size) { camera->orthographicSize = size; };
  // Only the size change is awaited; the move started above has the same length and runs beside
  // it.
  co_await tween::Value(camera, camera->orthographicSize, camSize, kZoomSeconds, setSize).Ease(Ease::Linear);
  tween::Kill(camera->node);
}

}  // namespace game
