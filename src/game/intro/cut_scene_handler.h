#pragma once

#include "game/game_base.h"

namespace game {

/// One shot of the intro.
class IScene {
 public:
  virtual ~IScene() = default;
  virtual void Enable(bool enable) = 0;
  virtual Routine Play() = 0;
  virtual void FinishScene() = 0;
};

/// Plays the shots one after another, with a fade through a cover between them.
class CutSceneHandler : public Behaviour {
 public:
  static void Describe(Type<CutSceneHandler>& type);

  Event<> OnCutSceneFinished;

 private:
  void OnFirstFrame() override { StartRoutine(PlayScenes()); }
  Routine PlayScenes();
  Routine FadeCover(float from, float to);

  std::vector<Ref<IScene>> _sceneBehaviours;
  /// May be absent.
  Ref<Image> overlayImage;
  /// Seconds for a whole switch: half to cover, half to uncover.
  float switchDur = 1;
};

/// Goes on from the intro to the game.
class CutSceneMainListener : public Component {
 public:
  static void Describe(Type<CutSceneMainListener>& type);
  void LoadMainScene();
};

class CutSceneInstaller : public Component, public Installer {
 public:
  static void Describe(Type<CutSceneInstaller>& type);
  void InstallBindings(Container& services) override;

 private:
  Ref<Camera> mainCamera;
};

}  // namespace game
