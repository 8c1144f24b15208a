/*
 * Routes each resource operation to the provider of its type and passes the provider's change
 * event on through one of its own. Balances, limits and saving are the provider's work, so no
 * amount is held here.
 */
#include "core/coins/resource_manager.h"

namespace core {

ResourceManager::ResourceManager(int defaultCoinsCount, IDataSaverHelper& dataSaverHelper,
                                 const ResourceProvider::Factory& factory) {
  Log::Info("RR__ factory is missing: False");
  Log::Info("RR__ data saver is missing: False");
  // The position in the list must equal the enum value, as `GetResourceProvider` indexes by it:
  // `Coins` is 0, so it goes in first.
  allProviders.push_back(factory.Create(ResourceType::Coins, defaultCoinsCount, dataSaverHelper));
  allProviders.back()->OnResourceCountChanged.Add(this, &ResourceManager::OnResourceCountChangedCallback);
}

void ResourceManager::AddResource(int resourceAmount, ResourceType type) {
  GetResourceProvider(type).AddResource(resourceAmount);
}

void ResourceManager::UseResource(int resourceAmount, ResourceType type) {
  GetResourceProvider(type).UseResource(resourceAmount);
}

void ResourceManager::SetResourceForUI(int resourceAmount, ResourceType type) {
  GetResourceProvider(type).SetResourceForUI(resourceAmount);
}

// Changes only the shown counter; the balance that `HasEnoughResource` tests stays the same.
void ResourceManager::AddResourceForManager(int resourceAmount, ResourceType type) {
  GetResourceProvider(type).AddResourceForUI(resourceAmount);
}

bool ResourceManager::HasEnoughResource(int resourceAmount, ResourceType type) const {
  return GetResourceProvider(type).CanUseResource(resourceAmount);
}

int ResourceManager::GetResourceCount(ResourceType type) const { return GetResourceProvider(type).ResourceCount(); }

int ResourceManager::GetResourceCountForUI(ResourceType type) const {
  return GetResourceProvider(type).ResourceCounterForUI();
}

ResourceProvider& ResourceManager::GetResourceProvider(ResourceType type) const {
  // `at` checks the index, so `None`, with value 3 in a list of one, throws `std::out_of_range`.
  return *allProviders.at(static_cast<size_t>(type));
}

void ResourceManager::OnResourceCountChangedCallback(int amount, ResourceType type) {
  OnResourceCountChanged.Invoke(amount, type);
}

}  // namespace core
