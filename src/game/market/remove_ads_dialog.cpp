/*
 * Listens to the purchaser while the dialog is up: showing it registers, hiding it deregisters,
 * and the delivery of its own product closes it. The buy button merely starts a purchase; the
 * outcome comes back later through `OnProductPurchased`.
 */
#include "game/market/remove_ads_dialog.h"

#include "game/analytics/analytics_logger.h"

namespace game {

void RemoveAdsDialog::Describe(Type<RemoveAdsDialog>& type) {
  type.Base<DialogOnWire>().Inject(&RemoveAdsDialog::Construct);
  type.Required("removeAdsData", &RemoveAdsDialog::removeAdsData).Required("priceText", &RemoveAdsDialog::priceText);
  type.Handler("OnBuyButtonClicked", &RemoveAdsDialog::OnBuyButtonClicked);
}
REGISTER_COMPONENT(RemoveAdsDialog);

void RemoveAdsDialog::Show(Action onClosed) {
  DialogOnWire::Show(false, std::move(onClosed));
  priceText->SetText(removeAdsData.PriceS());
  purchaser->RegisterListener(this);
}

void RemoveAdsDialog::Hide() {
  DialogOnWire::Hide();
  purchaser->RemoveListener(this);
}

void RemoveAdsDialog::OnBuyButtonClicked() {
  purchaser->BuyProduct(removeAdsData.idAndroid);
  AnalyticsLogger::LogActionInDialog("RemoveAdsDialog", "BuyClicked");
}

// Another product's purchase, or null, leaves the dialog open.
void RemoveAdsDialog::OnProductPurchased(const IAPData* productData) {
  if (productData && productData->ID() == removeAdsData.ID()) Hide();
}

}  // namespace game
