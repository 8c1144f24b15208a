/*
 * Makes one loading screen, inactive at first, keeps it across scene changes, and passes calls on
 * to it. Showing it applies the current skin before the screen becomes visible.
 */
#include "core/loading/loading_screen_controller.h"

#include "core/loading/loading_screen.h"

namespace core {

LoadingScreenController::LoadingScreenController(const Template& loadingScreen, SkinService& skinService)
    : _loadingScreen(InstantiateInactive(loadingScreen)->Get<LoadingScreen>()), _skinService(skinService) {
  Require(bool(_loadingScreen), "The loading screen's template has no LoadingScreen");
  World::KeepAcrossScenes(_loadingScreen->node);
}

void LoadingScreenController::ShowLoadingScreen() {
  Log::Info("BGG__ _skinService.CurrentSkin: {}", EnumName(_skinService.CurrentSkin()));
  _loadingScreen->UpdateView(_skinService.CurrentSkin());
  _loadingScreen->Show();
}

void LoadingScreenController::HideLoadingScreen() {
  // AssetFactory calls this from its destructor too, when the screen may already be gone.
  if (_loadingScreen) _loadingScreen->Hide();
}

void LoadingScreenController::SetLoadingProgress(float progress) { _loadingScreen->SetLoadingProgress(progress); }

Signal LoadingScreenController::WaitUntilProgressFinishes() { return _loadingScreen->WaitUntilProgressFinishes(); }

}  // namespace core
