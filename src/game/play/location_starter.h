#pragma once

#include "core/config/game_config.h"
#include "core/loading/asset_factory.h"
#include "core/skins/skin_service.h"
#include "game/startup/game_general_texts.h"
#include "location/location.h"

namespace game {

/// Turns the player's choice of a location into a running play. A service of the main scene.
class LocationStarter : public Object {
 public:
  using Started = Callback<Ref<location::Location>>;
  /// With words for the player, in their language.
  using Failed = Callback<const std::string&>;

  void Construct(AssetFactory& assetFactory, const GameConfig& gameConfig, const GameGeneralTexts& gameTexts,
                 SkinService& skinService);

  /// Exactly one of the callbacks runs, in a later frame.
  void StartLocation(LocName locName, Started onStarted, Failed onFailedToStart);

 private:
  void Load(LocName locName, Started onStarted, Failed onFailedToStart);
  std::string LoadingErrorText() const;

  Ref<AssetFactory> _assetFactory;
  const GameConfig* _gameConfig = nullptr;
  const GameGeneralTexts* _gameTexts = nullptr;
  SkinService* _skinService = nullptr;
};

}  // namespace game
