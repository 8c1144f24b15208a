#pragma once

#include "location/location_base.h"

namespace location {

/// One shot of a sequence. Whatever animates it calls `FinishCutScene` at its end.
class CutScene : public Behaviour {
 public:
  static void Describe(Type<CutScene>& type);

  /// The callback is kept for every later play too.
  virtual void PlayCutScene(Action OnComplete);
  virtual void Initialize() {}
  virtual void FinishCutScene() { OnCutSceneFinished.Invoke(); }

  Event<> OnCutSceneFinished;
};

/// Plays cut scenes one after another; unless the scene lists them, those below it.
class CutScenesControl : public Behaviour {
 public:
  static void Describe(Type<CutScenesControl>& type);

  void PlayCutScenes(Action OnComplete = {}) { StartRoutine(Play(std::move(OnComplete))); }

  Event<> OnCutScenesFinished;

 private:
  void OnFirstFrame() override;
  Routine Play(Action OnComplete);

  std::vector<Ref<CutScene>> cutScenes;
  SoundInfo backgroundSound;
  float startDelay = 0;
  bool playOnStart = false;
  bool disablePreviousCutScene = true;
};

}  // namespace location
