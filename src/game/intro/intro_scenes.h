#pragma once

#include "core/camera/camera_provider.h"
#include "game/intro/cut_scene_handler.h"

namespace game {

/// A shot that plays until something in it calls `FinishScene`.
class DefCutScene : public Behaviour, public IScene {
 public:
  static void Describe(Type<DefCutScene>& type);

  void Enable(bool enable) override { node->SetActive(enable); }
  Routine Play() override;
  void FinishScene() override { _isPlaying = false; }

  Event<> OnSceneStarted;
  Event<> OnSceneFinished;

 protected:
  virtual Routine WaiForPlay();

 private:
  bool _isPlaying = false;
};

/// Phil walks in from the right to where the scene file puts him. The shot ends by itself, and raises no events.
class CutScenePhilWalks : public DefCutScene {
 public:
  static void Describe(Type<CutScenePhilWalks>& type);

  Routine Play() override;
  void FinishScene() override {}

 private:
  void Construct(core::CameraProvider& cameraProvider) { _cameraProvider = &cameraProvider; }

  Ref<Rig> philAnim;
  /// World units a second.
  float moveSpeed = 2;
  float waitInTheEnd = 0;
  core::CameraProvider* _cameraProvider = nullptr;
};

/// Once finished, closes in on Phil.
class ScenePhilFace : public DefCutScene {
 public:
  static void Describe(Type<ScenePhilFace>& type);

 private:
  void Construct(core::CameraProvider& cameraProvider) { _cameraProvider = &cameraProvider; }
  Routine WaiForPlay() override;

  float camSize = 7;
  Ref<Node> camTarget;
  core::CameraProvider* _cameraProvider = nullptr;
};

}  // namespace game
