/*
 * Fills the application's container with the services that outlast a scene. Some are bound by type
 * alone, while others have a factory that loads data or resolves further services from the same
 * container. Those that also stand for an interface are requested through it, as ResourceManager
 * does with IDataSaverHelper.
 */
#include "core/coins/resource_manager.h"
#include "core/config/game_config.h"
#include "core/config/global_resources_store.h"
#include "core/loading/loading_screen_controller.h"
#include "core/sound/sound_manager.h"
#include "game/ads/ads_manager.h"
#include "game/analytics/analytics_control.h"
#include "game/analytics/analytics_logger.h"
#include "game/save/data_local_saver.h"
#include "game/startup/game_general_texts.h"
#include "game/startup/installers.h"
#include "game/startup/main_thread_dispatcher.h"

namespace game {

REGISTER_COMPONENT(MeaninglessInstaller);

void GameContextInstaller::Describe(Type<GameContextInstaller>& type) {
  type.Required("loadingScreen", &GameContextInstaller::loadingScreen);
}
REGISTER_COMPONENT(GameContextInstaller);

void GameContextInstaller::InstallBindings(Container& services) {
  // Nothing needs to request the dispatcher, since callers reach it through a static pointer that
  // its constructor sets. Without Eager that pointer could still be null, and posted actions would
  // be dropped with an error in the log.
  services.Bind<MainThreadDispatcher>().As<Tickable>().Eager();
  services.Bind<AnalyticsControl>().Eager();
  services.Bind<DataLocalSaver>().As<IDataSaverHelper>().Eager();
  services.Bind<AnalyticsLogger>().As<IAnalyticsHelper>().Eager();
  services.Bind<AdsManager>().As<IAdsManagerHelper>().Eager();
  services.Bind<SoundManager>().Eager();
  services.Bind<InternetConnectivityManager>();
  // The template is copied into the factory, which therefore does not depend on this installer
  // when it runs.
  services
      .Bind<LoadingScreenController>([screen = loadingScreen](Container& c) {
        return std::make_unique<LoadingScreenController>(screen, c.Resolve<SkinService>());
      })
      .Eager();
  services.Bind<SkinService>().Eager();
  services.Bind<GameConfig>([](Container&) { return std::make_unique<GameConfig>(GameConfig::Load()); });
  services.Bind<GlobalResourcesStore>(
      [](Container&) { return std::make_unique<GlobalResourcesStore>(GlobalResourcesStore::Load()); });
  services.Bind<GameGeneralTexts>();
  services.Bind<ResourceProvider::Factory>().Eager();
  services
      .Bind<ResourceManager>([](Container& c) {
        // Needs the bindings of GameConfig, IDataSaverHelper and the provider factory; the
        // configured coin count is passed in as the default.
        return std::make_unique<ResourceManager>(c.Resolve<GameConfig>().defaultCoinsCount,
                                                 c.Resolve<IDataSaverHelper>(), c.Resolve<ResourceProvider::Factory>());
      })
      .Eager();
}

}  // namespace game
