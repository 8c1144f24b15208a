#pragma once

#include "game/game_base.h"

namespace game {

/// Binds the services that last as long as the application.
class GameContextInstaller : public Component, public Installer {
 public:
  static void Describe(Type<GameContextInstaller>& type);
  void InstallBindings(Container& services) override;

 private:
  Template loadingScreen;
};

/// Binds the services that go with the main scene.
class MainSceneContextInstaller : public Component, public Installer {
 public:
  static void Describe(Type<MainSceneContextInstaller>& type);
  void InstallBindings(Container& services) override;

 private:
  Ref<Camera> mainCamera, uiCamera;
  /// Holds the panels and portraits with which the main characters speak.
  Ref<Node> narrativePanels;
};

/// For a scene that needs no services of its own.
class MeaninglessInstaller : public Component, public Installer {
 public:
  static void Describe(Type<MeaninglessInstaller>&) {}
  void InstallBindings(Container&) override {}
};

}  // namespace game
