/*
 * Plays a store on the device, with a ledger on disk in place of a server. `Initialize` leads to
 * `Open`, which fills `products` and hands over unfinished transactions; `InitiatePurchase` starts
 * `Sell`, which ends in `Charge` or `Refuse`. A transaction stays in the ledger until
 * `FinishTransaction`, so one that the game did not finish is delivered again.
 */
#include "platform/services/store/stand_in_store.h"

#include "engine/app/engine.h"
#include "engine/data/settings.h"
#include "engine/time/waits.h"
#include "platform/services/store/test_purchase_sheet.h"

namespace platform {

using namespace engine;

namespace {

enum class PurchaseAnswer { Ask, Approve, Cancel, Decline };
ENUM_NAMES(PurchaseAnswer, Ask, Approve, Cancel, Decline)

bool IsAvailable() { return Settings::Read<bool>("store.available"); }
PurchaseAnswer AnswerToPurchases() { return Settings::Read<PurchaseAnswer>("store.purchase"); }

}  // namespace

StandInStore::StandInStore()
    : StandIn("store"), storage(*Engine::GetPlatform().storage), ledger(StoreLedger::Load(storage)) {
  AnswerToPurchases();  // A misspelt one is reported now, not in the middle of a purchase.
}

void StandInStore::StartServices(const std::string&, Callback<const std::string&> done) {
  Later({this, [done] { done(IsAvailable() ? "" : "the services cannot be reached"); }});
}

void StandInStore::SetListener(Ref<StoreListener> newListener) {
  listener = newListener;
  // A listener that comes after `Open` has missed its delivery and gets one of its own. Before
  // that, `Open` will see to it.
  if (IsInitialized()) Later({this, &StandInStore::DeliverUnfinished});
}

void StandInStore::Initialize(std::vector<Product> declared) {
  Later({this, [this, declared] { Open(declared); }});
}

void StandInStore::InitiatePurchase(const std::string& productId) {
  const auto product = std::ranges::find(products, productId, &Product::id);
  const auto refuseLater = [&](PurchaseFailureReason reason) {
    Later({this, [this, productId, reason] { Refuse(productId, reason); }});
  };
  if (product == products.end()) return refuseLater(PurchaseFailureReason::Unknown);
  if (sale.IsRunning()) return refuseLater(PurchaseFailureReason::ExistingPurchasePending);
  // A consumable may be bought again in spite of its receipt.
  if (product->hasReceipt && product->type != ProductType::Consumable) {
    return refuseLater(PurchaseFailureReason::AlreadyOwned);
  }
  // The routine gets a copy of the product, since it outlives this call and `products` can be
  // replaced meanwhile.
  sale = StartRoutine(Sell(*product));
}

void StandInStore::FinishTransaction(const std::string& transactionId) {
  // An unknown id, or one finished before, removes nothing and so writes nothing.
  if (std::erase_if(ledger.unfinished, [&](const Transaction& open) { return open.id == transactionId; }) > 0) {
    ledger.Save(storage);
  }
}

void StandInStore::Restore(Callback<bool, const std::string&> done) {
  const bool works = Settings::Read<bool>("store.restores");
  Later({this, [done, works] { done(works, works ? "" : "the receipts cannot be reached"); }});
}

void StandInStore::Open(std::vector<Product> declared) {
  if (!IsAvailable() || declared.empty()) {
    using enum InitializationFailureReason;
    if (listener) listener->OnInitializeFailed(IsAvailable() ? NoProductsAvailable : PurchasingUnavailable, "");
    return;
  }
  // From here `IsInitialized` is true, so the listener can already rely on it in `OnInitialized`.
  products = std::move(declared);
  for (Product& product : products) {
    product.availableToPurchase = true;
    product.hasReceipt = ledger.receipts.contains(product.id);
  }
  if (listener) listener->OnInitialized();
  DeliverUnfinished();
}

Routine StandInStore::Sell(Product product) {
  const PurchaseAnswer answer = AnswerToPurchases();
  const Signal confirmed;
  if (answer == PurchaseAnswer::Ask) {
    const auto sheet = TestPurchaseSheet::Open(product, confirmed);
    // Either button destroys the sheet, which ends the wait; only Buy raises `confirmed`.
    co_await While([sheet] { return bool(sheet); });
  }
  co_await Delay();

  if (answer == PurchaseAnswer::Approve || confirmed.IsRaised()) {
    Charge(product.id);
  } else {
    using enum PurchaseFailureReason;
    Refuse(product.id, answer == PurchaseAnswer::Decline ? PaymentDeclined : UserCancelled);
  }
}

void StandInStore::Charge(const std::string& productId) {
  // The payment is made on a copy, so that a failed save leaves the ledger in memory as it was.
  StoreLedger charged = ledger;
  // With the time in it, so that it is new even when the ledger has been lost.
  const Transaction transaction{fmt::format("{:.0f}-{}", Time::UnixTime(), ++charged.paymentCount), productId};
  charged.unfinished.push_back(transaction);
  charged.receipts.insert(productId);
  if (!charged.Save(storage)) {
    ledger.Save(storage);  // It may have got far enough to be found at the next start.
    return Refuse(productId, PurchaseFailureReason::Unknown);
  }

  // Only a payment that is on disk reaches the listener.
  ledger = std::move(charged);
  for (Product& product : products) product.hasReceipt |= product.id == productId;
  if (listener) listener->ProcessPurchase(transaction);
}

void StandInStore::Refuse(const std::string& productId, PurchaseFailureReason reason) {
  if (listener) listener->OnPurchaseFailed(productId, reason);
}

void StandInStore::DeliverUnfinished() {
  // Goes through a copy, because the listener may call `FinishTransaction` from within
  // `ProcessPurchase`, and that erases from the ledger's list.
  for (const Transaction& transaction : std::vector(ledger.unfinished)) {
    if (listener) listener->ProcessPurchase(transaction);
  }
}

}  // namespace platform
