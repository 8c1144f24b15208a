/*
 * Shows a product's title and price on a sheet made from a template, and runs the caller's action
 * if the player buys. `StandInStore::Sell` waits for the sheet to be gone.
 */
#include "platform/services/store/test_purchase_sheet.h"

#include "engine/content/instantiate.h"

namespace platform {

using namespace engine;

void TestPurchaseSheet::Describe(Type<TestPurchaseSheet>& type) {
  type.Required("title", &TestPurchaseSheet::title).Required("price", &TestPurchaseSheet::price);
  type.Handler("Buy", &TestPurchaseSheet::Buy).Handler("Cancel", &TestPurchaseSheet::Cancel);
}
REGISTER_COMPONENT(TestPurchaseSheet);

Ref<TestPurchaseSheet> TestPurchaseSheet::Open(const Product& product, Action onBuy) {
  const auto sheet = Instantiate(Template::Named("TestPurchaseSheet"))->Get<TestPurchaseSheet>();
  sheet->title->SetText(product.title);
  sheet->price->SetText(product.price);
  sheet->onBuy = std::move(onBuy);
  return sheet;
}

void TestPurchaseSheet::Buy() {
  // Comes before the destruction, so that the signal is raised by the time the sheet is seen to be
  // gone.
  onBuy();
  node->Destroy();
}

}  // namespace platform
