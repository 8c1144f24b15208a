/*
 * Keeps a balance and a shown counter, clamps each new value and saves the balance. Changes to the
 * counter go through `Show`, which sets and saves before it tells listeners, so they can read the
 * new state.
 */
#include "core/coins/resource_provider.h"

#include <limits>

namespace core {
namespace {

// Takes 64 bits so that a sum beyond `int` is clamped instead of overflowing: 2147483647 + 10
// gives 2147483647, and 30 - 50 gives 0.
int Bounded(int64_t amount) {
  return static_cast<int>(std::clamp<int64_t>(amount, 0, std::numeric_limits<int>::max()));
}

}  // namespace

ResourceProvider::ResourceProvider(core::ResourceType type, int defaultResourceCount, IDataSaverHelper& dataSaverHelper)
    : _dataSaverHelper(dataSaverHelper),
      type(type),
      count(Bounded(dataSaverHelper.LoadResource(type, defaultResourceCount))),
      counterForUI(count) {}

void ResourceProvider::AddResource(int resourceAmount) {
  count = Bounded(int64_t{count} + resourceAmount);
  Save();
}

// The amount is not compared with the balance here, which is what `CanUseResource` is for: 80
// taken from 50 leaves 0 and reports -80.
void ResourceProvider::UseResource(int resourceAmount) {
  count = Bounded(int64_t{count} - resourceAmount);
  Show(count, -resourceAmount);
}

void ResourceProvider::SetResourceForUI(int resourceAmount) { Show(Bounded(resourceAmount), resourceAmount); }

void ResourceProvider::AddResourceForUI(int resourceDeltaAmount) {
  Show(Bounded(int64_t{counterForUI} + resourceDeltaAmount), resourceDeltaAmount);
}

void ResourceProvider::Save() { _dataSaverHelper.SaveResource(count, type); }

void ResourceProvider::Show(int counter, int eventArgument) {
  counterForUI = counter;
  // Stores the real balance. The counter itself is not saved; the constructor starts it at the
  // loaded balance.
  Save();
  OnResourceCountChanged.Invoke(eventArgument, type);
}

}  // namespace core
