/*
 * Runs the intro: plays the shots in order, raises OnCutSceneFinished after the last one, and has
 * a handler that loads the scene to follow. PlayScenes awaits each fade and each shot in turn, so
 * a shot whose Play does not return holds up the rest. The installer binds the camera provider.
 */
#include "game/intro/cut_scene_handler.h"

#include "core/camera/camera_provider.h"
#include "engine/content/scenes.h"

namespace game {
namespace {

constexpr int kSceneAfterIntro = 2;

}  // namespace

void CutSceneHandler::Describe(Type<CutSceneHandler>& type) {
  type.Field("sceneBehaviours", &CutSceneHandler::_sceneBehaviours)
      .Field("overlayImage", &CutSceneHandler::overlayImage);
  type.Field("switchDur", &CutSceneHandler::switchDur)
      .Field("OnCutSceneFinished", &CutSceneHandler::OnCutSceneFinished);
}
REGISTER_COMPONENT(CutSceneHandler);

Routine CutSceneHandler::PlayScenes() {
  if (overlayImage) overlayImage->node->SetActive(true);
  // A shot may start out active, so all are switched off before the first is shown.
  for (const Ref<IScene>& scene : _sceneBehaviours) scene->Enable(false);

  for (const Ref<IScene>& scene : _sceneBehaviours) {
    scene->Enable(true);
    co_await FadeCover(1, 0);
    co_await scene->Play();
    co_await FadeCover(0, 1);
    scene->Enable(false);
  }
  OnCutSceneFinished.Invoke();
}

Routine CutSceneHandler::FadeCover(float from, float to) {
  // Without a cover the fade takes no time, and the shots change with a hard cut.
  if (!overlayImage) co_return;
  overlayImage->node->SetActive(true);
  co_await tween::Fade(overlayImage, to, switchDur / 2).From(from).Ease(Ease::Linear);
  overlayImage->node->SetActive(false);
}

void CutSceneMainListener::Describe(Type<CutSceneMainListener>& type) {
  type.Handler("LoadMainScene", &CutSceneMainListener::LoadMainScene);
}
REGISTER_COMPONENT(CutSceneMainListener);

void CutSceneMainListener::LoadMainScene() { Scenes::Load(kSceneAfterIntro); }

void CutSceneInstaller::Describe(Type<CutSceneInstaller>& type) {
  type.Required("mainCamera", &CutSceneInstaller::mainCamera);
}
REGISTER_COMPONENT(CutSceneInstaller);

void CutSceneInstaller::InstallBindings(Container& services) {
  // The factory keeps its own reference to the camera, and the one camera fills both arguments.
  services.Bind<core::CameraProvider>(
      [camera = mainCamera](Container&) { return std::make_unique<core::CameraProvider>(camera, camera); });
}

}  // namespace game
