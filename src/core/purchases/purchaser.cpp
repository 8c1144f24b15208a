/*
 * Stands between the store and the listeners that grant what was bought. Opening runs from
 * Construct to OnServicesStarted, which hands the store the rows it can sell, and the outcome
 * comes back through OnInitialized or OnInitializeFailed. A payment arrives in ProcessPurchase, is
 * announced to the listeners, and is finished at the store once the preferences are saved.
 * Announcements of all kinds pass through Notify.
 */
#include "core/purchases/purchaser.h"

namespace core {
namespace {

/// Followed by a transaction's id; set when the listeners have been told of it.
constexpr const char* kGrantedKey = "purchase_granted_";

// The pointer leads into the container, so it holds only while those rows are neither moved nor
// destroyed.
template <class Rows, class Key, class Member>
const typename Rows::value_type* FindRow(const Rows& rows, const Key& key, Member member) {
  const auto row = std::ranges::find(rows, key, member);
  return row != rows.end() ? &*row : nullptr;
}

}  // namespace

// The table is copied but the store is only pointed to, so the store must outlive this object.
// Until this has run, isInitialized has no store to ask.
void Purchaser::Construct(const ProductTable& iapData, Store& deviceStore) {
  data = iapData;
  store = &deviceStore;
  InitPurchasing();
}

void Purchaser::RegisterListener(Ref<IIAPListener> listener) {
  // Removing first keeps a listener that registers twice from being told everything twice. It also
  // drops the entries of destroyed listeners.
  RemoveListener(listener);
  listeners.push_back(listener);
  if (isInitialized()) listener->OnIAPInitialized(true);
}

void Purchaser::RemoveListener(Ref<IIAPListener> listener) {
  std::erase_if(listeners, [&](const Ref<IIAPListener>& other) { return !other || other == listener; });
}

void Purchaser::BuyProduct(const std::string& id) {
  if (!isInitialized()) return;
  Log::Info("MKT: id in Purchase: {}", id);
  const Product* product = GetProductByID(id);
  if (product && product->availableToPurchase) store->InitiatePurchase(id);
}

void Purchaser::RestorePurchases(Callback<bool> onRestored) {
  Log::Info("Restore");
  if (!isInitialized()) return;
  store->Restore({this, [this, onRestored](bool success, const std::string&) {
                    Log::Info("restoring started");
                    if (success) {
                      AnnounceReceipts();
                    } else {
                      Log::Error("Restore failed!");
                    }
                    // The caller hears after the listeners have, and on failure as well as on
                    // success.
                    onRestored(success);
                  }});
}

const IAPData* Purchaser::GetDataByID(std::string_view id) const {
  return FindRow(data, id, &core::IAPData::idAndroid);
}

const IAPData* Purchaser::GetDataByType(MarketName itemName) const {
  return FindRow(data, itemName, &core::IAPData::itemName);
}

const Product* Purchaser::GetProductByID(std::string_view id) const {
  return isInitialized() ? FindRow(store->Products(), id, &Product::id) : nullptr;
}

std::string Purchaser::GetPriceForID(std::string_view id) const {
  const auto* row = GetDataByID(id);
  return row ? row->PriceS() : "...";
}

float Purchaser::GetPriceForIDValue(std::string_view id) const {
  const auto* row = GetDataByID(id);
  return row ? row->hardcodedPrice : 0;
}

void Purchaser::OnInitialized() { Initialized(true); }

void Purchaser::OnInitializeFailed(InitializationFailureReason reason, const std::string& message) {
  Log::Warning("MKT: the store did not open: {} {}", EnumName(reason), message);
  Initialized(false);
}

// The mark goes to disk together with what the listeners grant, and only then is the store told. Cut off before that,
// the store delivers it again and it is granted then; cut off after, the mark keeps it from being granted twice.
void Purchaser::ProcessPurchase(const Transaction& transaction) {
  Log::Info("MKT: purchased {}", transaction.productId);
  // A transaction T1 is marked as purchase_granted_T1. The mark belongs to the payment, not the
  // product, so a second coin pack with its own transaction id is granted too.
  const std::string mark = kGrantedKey + transaction.id;
  if (!Prefs::HasKey(mark)) {
    Purchased(transaction.productId);
    Prefs::SetInt(mark, 1);
  }
  // This also runs for a transaction that was already marked, so one delivered again is finished
  // without a second grant. The id is copied because the callback may outlive the transaction.
  Prefs::WhenSaved({this, [this, id = transaction.id] { store->FinishTransaction(id); }});
}

void Purchaser::OnPurchaseFailed(const std::string& productId, PurchaseFailureReason reason) {
  PurchaseFailed(productId, reason);
}

void Purchaser::InitPurchasing() {
  store->SetListener(this);
  if (isInitialized()) return Initialized(true);
  store->StartServices("production", {this, &Purchaser::OnServicesStarted});
}

void Purchaser::OnServicesStarted(const std::string& error) {
  if (!error.empty()) Log::Warning("MKT: online services: {}", error);
  // Listeners hear false before the store is asked to open, and may hear true later. An error from
  // the services is only logged and does not keep the store from opening.
  Initialized(false);

  std::vector<Product> products;
  for (const auto& row : data) {
    // An empty id and one made of whitespace both give npos, so rows that the store does not sell
    // stay out of its catalogue.
    if (row.ID().find_first_not_of(" \t\r\n") == std::string::npos) continue;
    products.push_back({row.ID(), row.productType, row.title, row.PriceS()});
  }
  store->Initialize(std::move(products));
}

void Purchaser::AnnounceReceipts() {
  for (const Product& product : store->Products()) {
    // A coin pack has a receipt too, but it was granted when it was bought.
    if (!product.hasReceipt || product.type == ProductType::Consumable) continue;
    Log::Info("Restored: {}, hasReceipt: True", product.id);
    Purchased(product.id);
  }
}

void Purchaser::Initialized(bool isSuccess) {
  Notify([&](IIAPListener& listener) { listener.OnIAPInitialized(isSuccess); });
}

void Purchaser::Purchased(const std::string& productId) {
  Notify([&](IIAPListener& listener) { listener.OnProductPurchased(GetDataByID(productId)); });
}

void Purchaser::PurchaseFailed(const std::string& productId, PurchaseFailureReason reason) {
  Notify([&](IIAPListener& listener) { listener.OnPurchaseFailed(productId, EnumName(reason)); });
}

void Purchaser::Notify(const std::function<void(IIAPListener&)>& tell) {
  // Walks over a copy, because a listener may register or remove listeners while it is being told.
  // One removed during the round is still told, as long as it exists.
  for (const Ref<IIAPListener>& listener : std::vector(listeners)) {
    if (listener) Guarded([&] { tell(*listener); });
  }
}

}  // namespace core
