#pragma once

#include "core/helpers.h"

namespace core {

/// The player's stock of one resource, as two numbers: the real balance, saved at every change, and the counter that
/// the interface shows, which an effect moves towards it. Both stay between 0 and the largest `int`.
class ResourceProvider {
 public:
  struct Factory {
    std::unique_ptr<ResourceProvider> Create(core::ResourceType type, int defaultCount, IDataSaverHelper& saver) const {
      return std::make_unique<ResourceProvider>(type, defaultCount, saver);
    }
  };

  ResourceProvider(core::ResourceType type, int defaultResourceCount, IDataSaverHelper& dataSaverHelper);

  core::ResourceType ResourceType() const { return type; }
  int ResourceCount() const { return count; }
  int ResourceCounterForUI() const { return counterForUI; }
  bool CanUseResource(int resourceAmount) const { return count >= resourceAmount; }

  /// Leaves the counter behind, for the effect to raise.
  void AddResource(int resourceAmount);
  /// Also brings the counter up to date.
  void UseResource(int resourceAmount);
  void SetResourceForUI(int resourceAmount);
  void AddResourceForUI(int resourceDeltaAmount);

  /// The counter has changed. The number is the change asked for, or from `SetResourceForUI` the new value.
  Event<int, core::ResourceType> OnResourceCountChanged;

 private:
  void Save();
  void Show(int counter, int eventArgument);

  IDataSaverHelper& _dataSaverHelper;
  core::ResourceType type;
  int count;
  int counterForUI;
};

}  // namespace core
