/*
 * Shows the coin effect, loaded on demand, and raises the displayed count as coins land. A failed
 * load and a completed effect both end in the same action, which sets the displayed count to the
 * real one.
 */
#include "game/effects/collect_fx_invoker.h"

#include "game/effects/collect_hint_fx.h"

namespace game {

void CollectFX_Invoker::Construct(AssetFactory& factory, ResourceManager& manager) {
  _assetFactory = factory;
  _resourceManager = manager;
  shared = this;
}

void CollectFX_Invoker::ShowAddResourceEffect(int addedHintsCount, ResourceType resourceType, Action onFxFinished) {
  if (resourceType != ResourceType::Coins) return onFxFinished();

  const Action finish(this, [this, onFxFinished] {
    _resourceManager->SetResourceForUI(_resourceManager->GetResourceCount());
    onFxFinished();
  });
  const auto start = [=, this](Ref<CollectHintFX> effect, const std::string& error) {
    if (!effect) {
      Log::Error("The coin effect failed to load: {}", error);
      return finish();
    }
    const int startValue = _resourceManager->GetResourceCountForUI();
    const auto count = [this, startValue](int, int landed) {
      // The landed part is a running total, hence the fixed start. The cap prevents overflow: from
      // 2147483600, at most 47 more are added.
      _resourceManager->SetResourceForUI(startValue + std::min(landed, std::numeric_limits<int>::max() - startValue));
    };
    effect->StartShowFX(addedHintsCount, resourceType, {this, count}, finish);
  };
  _assetFactory->LoadAsset<CollectHintFX>(effectKey, {this, start});
}

}  // namespace game
