/*
 * Shows a list of shots in turn. `CutScenesControl` activates a shot, sleeps on a signal that
 * `FinishCutScene` fires through the shot's event, and then moves on. After the last shot the
 * caller's callback runs, followed by `OnCutScenesFinished`.
 */
#include "location/cut_scenes/cut_scene.h"

namespace location {

void CutScene::Describe(Type<CutScene>& type) {
  type.Field("OnCutSceneFinished", &CutScene::OnCutSceneFinished).Handler("FinishCutScene", &CutScene::FinishCutScene);
}
REGISTER_COMPONENT(CutScene);

void CutScene::PlayCutScene(Action OnComplete) {
  // Listening first, for a shot that is over as soon as it is shown.
  OnCutSceneFinished.Add(std::move(OnComplete));
  node->SetActive(true);
}

void CutScenesControl::Describe(Type<CutScenesControl>& type) {
  using Self = CutScenesControl;
  type.Field("cutScenes", &Self::cutScenes).Field("backgroundSound", &Self::backgroundSound);
  type.Field("startDelay", &Self::startDelay).Field("playOnStart", &Self::playOnStart);
  type.Field("disablePreviousCutScene", &Self::disablePreviousCutScene);
  type.Field("OnCutScenesFinished", &Self::OnCutScenesFinished);
  type.Handler("PlayCutScenes", [](Self& self) { self.PlayCutScenes(); });
  type.AfterLoad([](Self& self) {
    if (self.cutScenes.empty()) self.cutScenes = self.node->GetAllInChildren<CutScene>();
  });
}
REGISTER_COMPONENT(CutScenesControl);

void CutScenesControl::OnFirstFrame() {
  if (playOnStart) PlayCutScenes();
  for (const auto& cutScene : cutScenes) {
    if (cutScene) cutScene->Initialize();
  }
}

Routine CutScenesControl::Play(Action OnComplete) {
  co_await Seconds(startDelay);
  SoundManager::PlaySound(backgroundSound);
  for (const auto& cutScene : cutScenes) {
    if (!cutScene) continue;
    // A new signal per shot is needed because the event keeps its callbacks. A replayed shot fires
    // the old signals too, but the routine waits on the new one.
    const Signal finished;
    cutScene->PlayCutScene(finished);
    co_await finished;
    // With the flag off, finished shots stay active beneath or beside the later ones.
    cutScene->node->SetActive(!disablePreviousCutScene);
  }
  OnComplete();
  OnCutScenesFinished.Invoke();
}

}  // namespace location
