/*
 * Carries out what a purchase brings: it saves the removal of advertisements or grants coins, then
 * reports the sale. Construct registers it with the purchaser, so it does not depend on an open
 * dialog.
 */
#include "game/market/purchase_handler.h"

#include "game/save/data_local_saver.h"

namespace game {

void PurchaseHandler::Construct(Purchaser& purchaser, ResourceManager& resourceManager, IUI_FXHelper& collectFXInvoker,
                                IAnalyticsHelper& analHelper, Attribution& attribution) {
  _purchaser = purchaser;
  _resourceManager = resourceManager;
  _collectFXInvoker = &collectFXInvoker;
  _analHelper = &analHelper;
  _attribution = &attribution;
  // Comes last, so that a purchase reported from here on finds every helper in place.
  purchaser.RegisterListener(this);
}

void PurchaseHandler::HandlePurchase(const IAPData* iapData) {
  if (!iapData) return;
  if (iapData->iapType == IAP_Type::RemoveAds) DataLocalSaver::SaveRemoveAds();
  if (iapData->iapType == IAP_Type::Coins) GrantCoins(iapData->value);
  // Sent for every type of product. The revenue is the fixed price in the product data, to match
  // the fixed currency.
  _attribution->SendEvent("af_purchase", {{"af_currency", "USD"},
                                          {"af_revenue", fmt::to_string(iapData->hardcodedPrice)},
                                          {"af_quantity", "1"},
                                          {"af_content_type", EnumName(iapData->iapType)}});
}

void PurchaseHandler::GrantCoins(int coins) {
  _collectFXInvoker->ShowAddResourceEffect(coins, ResourceType::Coins, {});
  _resourceManager->AddResource(coins);
  // The saved index is cast straight to LocName, so the two must keep the same order.
  _analHelper->LogPurchase_I(static_cast<LocName>(DataLocalSaver::GetActiveLocNameEndToEndIndex()),
                             fmt::to_string(coins));
}

}  // namespace game
