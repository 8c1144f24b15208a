#pragma once

#include "core/core.h"
#include "core/skins/skin_service.h"
#include "engine/content/instantiate.h"

namespace core {

class LoadingScreen;

/// Owns the one loading screen that outlasts the scenes.
class LoadingScreenController : public Object {
 public:
  /// The game's own template is called "LoadingScreen".
  LoadingScreenController(const Template& loadingScreen, SkinService& skinService);

  void ShowLoadingScreen();
  void HideLoadingScreen();
  void SetLoadingProgress(float progress);
  Signal WaitUntilProgressFinishes();

 private:
  Ref<LoadingScreen> _loadingScreen;
  SkinService& _skinService;
};

}  // namespace core
