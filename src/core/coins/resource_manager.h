#pragma once

#include "core/coins/resource_provider.h"

namespace core {

/// The player's purse. Whoever gives coins calls `AddResource` and starts the effect of `IUI_FXHelper` with the same
/// amount. See `ResourceProvider` for what each operation does. Any kind but `Coins` throws.
class ResourceManager : public Object {
 public:
  ResourceManager(int defaultCoinsCount, IDataSaverHelper& dataSaverHelper, const ResourceProvider::Factory& factory);

  void AddResource(int resourceAmount, ResourceType type = ResourceType::Coins);
  void UseResource(int resourceAmount, ResourceType type = ResourceType::Coins);
  void SetResourceForUI(int resourceAmount, ResourceType type = ResourceType::Coins);
  void AddResourceForManager(int resourceAmount, ResourceType type = ResourceType::Coins);

  bool HasEnoughResource(int resourceAmount, ResourceType type = ResourceType::Coins) const;
  int GetResourceCount(ResourceType type = ResourceType::Coins) const;
  int GetResourceCountForUI(ResourceType type = ResourceType::Coins) const;

  Event<int, ResourceType> OnResourceCountChanged;

 private:
  ResourceProvider& GetResourceProvider(ResourceType type) const;
  void OnResourceCountChangedCallback(int amount, ResourceType type);

  std::vector<std::unique_ptr<ResourceProvider>> allProviders;  ///< By the value of their type.
};

}  // namespace core
