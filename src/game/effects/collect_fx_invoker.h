#pragma once

#include "core/coins/resource_manager.h"
#include "core/loading/asset_factory.h"
#include "game/game_base.h"

namespace game {

/// Plays the coin effect for whoever asks, and makes the interface's counter follow the coins as they land.
class CollectFX_Invoker : public Object, public IUI_FXHelper {
 public:
  static constexpr const char* EFFECT_KEY = "CollectResource_FX";
  static inline Ref<CollectFX_Invoker> shared;

  void Construct(AssetFactory& factory, ResourceManager& manager);

  /// Ends at once when there is no effect to show.
  void ShowAddResourceEffect(int addedHintsCount, ResourceType resourceType, Action onFxFinished) override;

  std::string effectKey = EFFECT_KEY;

 private:
  Ref<AssetFactory> _assetFactory;
  Ref<ResourceManager> _resourceManager;
};

}  // namespace game
