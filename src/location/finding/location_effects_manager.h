#pragma once

#include "core/loading/asset_factory.h"
#include "location/location_base.h"

namespace location {

class Backpack;
class ItemForBackpack;

/// Loads, plays and releases the effect with which a thing goes into the backpack. A service of the main scene.
class LocationEffectsManager : public Object {
 public:
  void Construct(AssetFactory& assetFactory) { _assetFactory = assetFactory; }

  /// Should the effect fail to load, the item goes to the belt without it.
  void ShowCollectBackpackItem(Ref<ItemForBackpack> item, std::string itemName, Ref<Backpack> backpack,
                               Action onFXFinished, bool destroyAfterCollect);

 private:
  void CleanUp(Ref<ItemForBackpack> item, Ref<Node> effect, bool destroyAfterCollect);
  Routine PutAway(Ref<ItemForBackpack> item, Ref<Node> effect);
  void Release(Ref<Node> effect);

  Ref<AssetFactory> _assetFactory;
};

}  // namespace location
