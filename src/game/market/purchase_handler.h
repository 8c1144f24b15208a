#pragma once

#include "core/coins/resource_manager.h"
#include "core/purchases/purchaser.h"
#include "engine/services/attribution.h"
#include "game/game_base.h"

namespace game {

/// The one place where a purchase takes effect; dialogs only start them. Bind it eagerly, so that it is listening
/// when the store delivers a payment left over from the last run.
class PurchaseHandler : public Object, public IIAPListener {
 public:
  void Construct(Purchaser& purchaser, ResourceManager& resourceManager, IUI_FXHelper& collectFXInvoker,
                 IAnalyticsHelper& analHelper, Attribution& attribution);

  /// Does nothing for null, a product that is not in the table.
  void HandlePurchase(const IAPData* iapData);

  void OnIAPInitialized(bool) override {}
  void OnProductPurchased(const IAPData* productData) override { HandlePurchase(productData); }
  void OnPurchaseFailed(const std::string&, const std::string&) override {}

 private:
  void GrantCoins(int coins);

  Ref<Purchaser> _purchaser;
  Ref<ResourceManager> _resourceManager;
  IUI_FXHelper* _collectFXInvoker = nullptr;
  IAnalyticsHelper* _analHelper = nullptr;
  Attribution* _attribution = nullptr;
};

}  // namespace game
