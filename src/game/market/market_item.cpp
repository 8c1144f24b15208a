/*
 * Fills the rows of the market from their product data. The market passes each row its store
 * product through UpdateItem, and a click goes back to it through OnClicked. Texts that depend on
 * the language are set in updateLocalizedTexts, which the base row calls on each change of locale.
 * Derived rows add labels and must call the base OnFirstFrame if they want to follow those
 * changes.
 */
#include "game/market/market_item.h"

#include "engine/text/locale.h"
#include "game/market/price_texts.h"

namespace game {

void MarketItem::Describe(Type<MarketItem>& type) {
  type.Inject(&MarketItem::Construct).Required("IAPData", &MarketItem::IAPData);
  type.Required("buyButton", &MarketItem::buyButton).Required("priceText", &MarketItem::priceText);
  type.Handler("clicked", &MarketItem::clicked);
}
REGISTER_COMPONENT(MarketItem);

void MarketItem::OnFirstFrame() {
  Locale::OnChanged().Add(this, [this](const LocaleInfo&) { updateLocalizedTexts(); });
}

// The product only tells whether the store knows the row; the price text itself comes from
// IAPData.
void MarketItem::UpdateItem(const Product* product) { priceText->SetText(product ? IAPData.PriceS() : "..."); }

void MarketItemSmall::Describe(Type<MarketItemSmall>& type) {
  type.Base<MarketItem>().Required("valueText", &MarketItemSmall::valueText);
}
REGISTER_COMPONENT(MarketItemSmall);

// Leaves out the base call, so this row does not follow the locale; its text is just a count, such
// as "x120", or empty for zero.
void MarketItemSmall::OnFirstFrame() { valueText->SetText(IAPData.value > 0 ? CoinCountText(IAPData.value) : ""); }

void MarketItemLarge::Describe(Type<MarketItemLarge>& type) {
  type.Base<MarketItem>();
  type.Required("title", &MarketItemLarge::title).Required("description", &MarketItemLarge::description);
}
REGISTER_COMPONENT(MarketItemLarge);

void MarketItemLarge::OnFirstFrame() {
  MarketItem::OnFirstFrame();
  // The subscription reports only later changes, so the first texts are set here.
  updateLocalizedTexts();
}

void MarketItemLarge::updateLocalizedTexts() {
  title->SetText(IAPData.title);
  description->SetText(IAPData.description.With(IAPData.value));
}

void MarketItemLarge::showItem(bool isShown) {
  const Ref<Node> parent = node->Parent();
  Log::Info("MKT_ isParentNull: {}", parent ? "True" : "False");
  if (parent) parent->SetActive(isShown);
  updateLocalizedTexts();
}

void MarketItemSpecialOffer::Describe(Type<MarketItemSpecialOffer>& type) {
  type.Base<MarketItemLarge>().Field("offerTitleName", &MarketItemSpecialOffer::offerTitleName);
  type.Required("timerText", &MarketItemSpecialOffer::timerText)
      .Required("oldPriceText", &MarketItemSpecialOffer::oldPriceText)
      .Required("iconCountText", &MarketItemSpecialOffer::iconCountText);
}
REGISTER_COMPONENT(MarketItemSpecialOffer);

void MarketItemSpecialOffer::UpdateItem(const Product* product) {
  MarketItemLarge::UpdateItem(product);
  // The full price is worked out as twice the offer's: 2.49 gives "$4.98". With no product it
  // stays empty beside the "..." of the price.
  oldPriceText->SetText(product ? FullPriceText(purchaser->GetPriceForIDValue(product->id)) : "");
  iconCountText->SetText(IAPData.value != 0 ? CoinCountText(IAPData.value) : "");
}

}  // namespace game
