/*
 * Takes a chosen location through a check, a load and the start of its play. `StartLocation` first
 * asks whether the asset can be loaded, and only a positive answer leads on to `Load`. Other
 * outcomes end in the failure callback with a text for the player, while the technical cause goes
 * to the log.
 */
#include "game/play/location_starter.h"

#include "game/play/game_manager.h"
#include "game/utils/utils.h"

namespace game {

using location::Location;

void LocationStarter::Construct(AssetFactory& assetFactory, const GameConfig& gameConfig,
                                const GameGeneralTexts& gameTexts, SkinService& skinService) {
  _assetFactory = assetFactory;
  _gameConfig = &gameConfig;
  _gameTexts = &gameTexts;
  _skinService = &skinService;
}

void LocationStarter::StartLocation(LocName locName, Started onStarted, Failed onFailedToStart) {
  // Copies the name and both callbacks, since it runs after `StartLocation` has returned.
  const auto proceed = [=, this](Utils::Availability availability) {
    switch (availability) {
      case Utils::Availability::Loadable:
        return Load(locName, onStarted, onFailedToStart);
      case Utils::Availability::Offline:
        return onFailedToStart(_gameTexts->noConnectionText.Get());
      case Utils::Availability::Unknown:
        Log::Warning("The download size of {} is not known", EnumName(locName));
        return onFailedToStart(LoadingErrorText());
    }
  };
  StartRoutine(Utils::CanLoadAddressable(std::string(EnumName(locName)), {this, proceed}));
}

void LocationStarter::Load(LocName locName, Started onStarted, Failed onFailedToStart) {
  const auto start = [=, this](Ref<Location> location, const std::string& error) {
    // Comes before the check for failure, so the default skin is back whichever way the load went.
    _skinService->ChangeSkin(SkinService::DefaultSkin());
    if (!location) {
      Log::Warning("The location {} failed to load: {}", EnumName(locName), error);
      return onFailedToStart(LoadingErrorText());
    }
    // The play is set up before the caller is told, so `onStarted` can already rely on it.
    GameManager::shared->StartGame(_gameConfig->GetPartTypeByLocation(locName), location);
    onStarted(location);
  };
  // The location's skin is chosen before its load is requested, and lasts until `start` runs.
  _skinService->ChangeSkin(_skinService->GetSkinByLocName(locName));
  _assetFactory->LoadAssetWithLoadingScreen<Location>(std::string(EnumName(locName)), {this, start});
}

std::string LocationStarter::LoadingErrorText() const {
  std::string words = _gameTexts->locationLoadingErrorText.Get();
  // Avoids a doubled full stop: "Loading failed." goes on as "Loading failed. Reason: ...", and so
  // does the text without one.
  if (words.ends_with('.')) words.pop_back();
  return words + ". Reason: Unexpected error occured...";
}

}  // namespace game
