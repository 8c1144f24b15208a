/*
 * Fills the main scene's container. Plain services are bound by type or by a factory, while
 * components that already stand in the scene are looked up below this installer's node and bound
 * as they are. The cameras and the narrative panels come from fields that the scene must fill in.
 * A missing component stops the installation with a message that names its class.
 */
#include "core/camera/camera_provider.h"
#include "core/hints/hints_provider.h"
#include "core/narrative/narrative_provider.h"
#include "core/purchases/purchaser.h"
#include "game/dialogs/popup_info_panel.h"
#include "game/dialogs/ui_interaction_helper.h"
#include "game/effects/collect_fx_invoker.h"
#include "game/effects/collect_fx_target_positions.h"
#include "game/hints/hints_controller.h"
#include "game/hud/ui_game_play.h"
#include "game/market/purchase_handler.h"
#include "game/play/location_starter.h"
#include "game/startup/installers.h"
#include "location/finding/location_effects_manager.h"

namespace game {
namespace {

/// Binds the scene's component of that class, active or not.
template <class T>
void BindFromScene(Container& services, const Node& scene) {
  // The search starts at the installer's own node, so that node must stand above all the
  // components bound this way.
  const Ref<T> component = scene.GetInChildren<T>();
  Require(bool(component), "The scene has no " + ShortName(typeid(T)));
  // Binds the existing component itself, so whoever resolves T gets the one on the screen and not
  // a second copy.
  services.BindInstance(*component);
}

}  // namespace

void MainSceneContextInstaller::Describe(Type<MainSceneContextInstaller>& type) {
  type.Required("mainCamera", &MainSceneContextInstaller::mainCamera)
      .Required("uiCamera", &MainSceneContextInstaller::uiCamera)
      .Required("narrativePanels", &MainSceneContextInstaller::narrativePanels);
}
REGISTER_COMPONENT(MainSceneContextInstaller);

void MainSceneContextInstaller::InstallBindings(Container& services) {
  services.Bind<LocationStarter>();
  services.Bind<AssetFactory>();
  BindFromScene<HintsController>(services, *node);
  BindFromScene<UIGamePlay>(services, *node);
  services.Bind<UIInteractionHelper>().As<IUIInteractionHelper>();
  // The factory captures this and reads the cameras when it runs, so the installer must still
  // exist at that time. The factory for the narrative panels below has the same need.
  services.Bind<CameraProvider>([this](Container&) { return std::make_unique<CameraProvider>(mainCamera, uiCamera); });
  services.Bind<CollectFX_Invoker>().As<IUI_FXHelper>().Eager();
  services.Bind<location::LocationEffectsManager>().Eager();
  services.Bind<HintsProvider>().Eager();
  services.Bind<Purchaser>().Eager();
  services.Bind<PurchaseHandler>().Eager();
  // The table is loaded when the factory runs, not while the bindings are being made.
  services.Bind<ProductTable>([](Container&) { return std::make_unique<ProductTable>(LoadProductTable()); });
  BindFromScene<TopUIPanelCollectFXTargetPositions>(services, *node);
  BindFromScene<PopupInfoPanel>(services, *node);
  services.Bind<DialogsManager>().Eager();
  services.Bind<NarrativeProvider>([this](Container&) { return std::make_unique<NarrativeProvider>(*narrativePanels); })
      .Eager();
}

}  // namespace game
