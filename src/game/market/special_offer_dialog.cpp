/*
 * Stands between two sources of events: the offers system announces which product is on offer, and
 * the purchaser reports what has been bought. `Show` registers with both, the announcement fills
 * in the labels, and a purchase of the same product is passed on to the offers system.
 */
#include "game/market/special_offer_dialog.h"

#include "game/market/price_texts.h"

namespace game {

void SpecialOfferDialog::Describe(Type<SpecialOfferDialog>& type) {
  type.Inject(&SpecialOfferDialog::Construct);
  type.Required("darkBgCloseButton", &SpecialOfferDialog::darkBgCloseButton)
      .Required("priceText", &SpecialOfferDialog::priceText)
      .Required("fakePrice", &SpecialOfferDialog::fakePrice)
      .Required("valueText", &SpecialOfferDialog::valueText)
      .Required("animator", &SpecialOfferDialog::animator);
  type.Handler("Hide", &SpecialOfferDialog::Hide)
      .Handler("buyClicked", &SpecialOfferDialog::buyClicked)
      .Handler("onHidingFinishedEvent", &SpecialOfferDialog::onHidingFinishedEvent);
}
REGISTER_COMPONENT(SpecialOfferDialog);

void SpecialOfferDialog::Construct(Purchaser& purchaser, IUI_FXHelper& uiFXHelper) {
  _purchaser = purchaser;
  _uiFXHelper = &uiFXHelper;
}

void SpecialOfferDialog::Show() {
  node->SetActive(true);
  animator->Play(ShowP);
  darkBgCloseButton->SetInteractable(true);
  SpecialOffersSystem::shared->RegisterListener(this);
  _purchaser->RegisterListener(this);
}

// Leaves the purchaser at once, but the offers system only when the object is disabled, which the
// end of the clip brings about.
void SpecialOfferDialog::Hide() {
  animator->Play(HideP);
  _purchaser->RemoveListener(this);
  darkBgCloseButton->SetInteractable(false);
}

void SpecialOfferDialog::buyClicked() {
  if (data) _purchaser->BuyProduct(data->idAndroid);
}

void SpecialOfferDialog::OnActivated(MarketName name) {
  data = _purchaser->GetDataByType(name);
  // A type without a row leaves the labels as they were; the prices below are asked for by the
  // row's id.
  if (!data) return;
  priceText->SetText(_purchaser->GetPriceForID(data->idAndroid));
  fakePrice->SetText(FullPriceText(_purchaser->GetPriceForIDValue(data->idAndroid)));
  valueText->SetText(data->description.With(data->value));
}

void SpecialOfferDialog::OnProductPurchased(const IAPData* productData) {
  if (!data || !productData || productData->ID() != data->ID()) return;
  SpecialOffersSystem::shared->SpecialOfferWasPurchased(data->ID());
  Hide();
}

void SpecialOfferDialog::OnDisabled() {
  // The shared system may be gone before this dialog is.
  if (SpecialOffersSystem::shared) SpecialOffersSystem::shared->RemoveListener(this);
}

}  // namespace game
