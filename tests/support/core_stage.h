#pragma once

#include "core/camera/camera_provider.h"
#include "core/config/game_config.h"
#include "core/config/global_resources_store.h"
#include "core/debug/debug_data.h"
#include "core/hints/hints_provider.h"
#include "core/loading/asset_factory.h"
#include "core/purchases/purchaser.h"
#include "core/sound/sound_manager.h"
#include "platform/services/services.h"
#include "support/core_fakes.h"
#include "support/stage.h"

namespace test {

/// A stage with two cameras, the core services over the real configuration, and fakes of the game above them. A service
/// is made when it is first asked for, so a test may set preferences and settings before that, or bind more.
class CoreStage : public Stage {
 public:
  CoreStage() { Boot(); }

  template <class T>
  static T& Service() {
    return World::SceneServices().Resolve<T>();
  }

  /// Also makes the cameras and the bindings anew.
  void Restart() {
    Stage::Restart();
    Boot();
  }

  FakeSaver saver;
  FakeAds ads;
  FakeAnalytics analytics;
  FakeCoinEffect coinEffect;
  FakeInfoPanel infoPanel;

 private:
  void Boot() {
    DebugDataContainer::Reset();
    BindApplication(World::AppServices());
    BindScene(World::SceneServices());
    Service<SoundManager>();
  }

  void BindApplication(Container& app) {
    platform::BindServices(app);
    app.BindInstance<IDataSaverHelper>(saver);
    app.BindInstance<IAdsManagerHelper>(ads);
    app.BindInstance<IAnalyticsHelper>(analytics);
    app.Bind<SoundManager>();
    app.Bind<SkinService>();
    app.Bind<LoadingScreenController>([](Container& c) {
      return std::make_unique<LoadingScreenController>(Template::Named("LoadingScreen"), c.Resolve<SkinService>());
    });
    app.Bind<GameConfig>([](Container&) { return std::make_unique<GameConfig>(GameConfig::Load()); });
    app.Bind<GlobalResourcesStore>(
        [](Container&) { return std::make_unique<GlobalResourcesStore>(GlobalResourcesStore::Load()); });
    app.Bind<ResourceManager>([](Container& c) {
      return std::make_unique<ResourceManager>(c.Resolve<GameConfig>().defaultCoinsCount, c.Resolve<IDataSaverHelper>(),
                                               ResourceProvider::Factory());
    });
  }

  void BindScene(Container& scene) {
    Load(R"(
Cameras:
  children:
    MainCamera: {z: -40, Camera: {}}
    InterfaceCamera: {z: -40, Camera: {isInterface: true}}
)");
    scene.BindInstance<IUI_FXHelper>(coinEffect);
    scene.BindInstance<IUIInteractionHelper>(infoPanel);
    scene.Bind<AssetFactory>();
    scene.Bind<CameraProvider>(
        [](Container&) { return std::make_unique<CameraProvider>(Camera::Main(), Camera::Interface()); });
    scene.Bind<HintsProvider>();
    scene.Bind<ProductTable>([](Container&) { return std::make_unique<ProductTable>(LoadProductTable()); });
    scene.Bind<Purchaser>();
  }
};

}  // namespace test
