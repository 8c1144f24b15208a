#pragma once

#include "core/purchases/iap_data.h"

namespace core {

class IIAPListener {
 public:
  virtual ~IIAPListener() = default;
  virtual void OnIAPInitialized(bool isSuccess) = 0;
  /// Null for a product that is not in the table. Save what it grants before returning.
  virtual void OnProductPurchased(const IAPData* productData) = 0;
  virtual void OnPurchaseFailed(const std::string& productId, const std::string& failureReason) = 0;
};

/// The game's side of the store. It grants nothing itself, but tells its listeners of each payment exactly once,
/// however the game is interrupted. Bind a `ProductTable` and a `Store` for it.
class Purchaser : public Object, public StoreListener {
 public:
  void Construct(const ProductTable& iapData, Store& deviceStore);

  /// When the store is ready, the listener is told so at once. One that is destroyed need not be removed.
  void RegisterListener(Ref<IIAPListener> listener);
  void RemoveListener(Ref<IIAPListener> listener);

  bool isInitialized() const { return store->IsInitialized(); }
  /// Does nothing, and tells nobody, unless the store is ready and sells it.
  void BuyProduct(const std::string& id);
  /// Announces again what was bought to keep. Does nothing unless the store is ready.
  void RestorePurchases(Callback<bool> onRestored);

  const ProductTable& IAPData() const { return data; }
  /// Null when there is none.
  const core::IAPData* GetDataByID(std::string_view id) const;
  const core::IAPData* GetDataByType(MarketName itemName) const;
  const Product* GetProductByID(std::string_view id) const;
  /// "..." and 0 for an unknown id.
  std::string GetPriceForID(std::string_view id) const;
  float GetPriceForIDValue(std::string_view id) const;

  void OnInitialized() override;
  void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) override;
  void ProcessPurchase(const Transaction& transaction) override;
  void OnPurchaseFailed(const std::string& productId, PurchaseFailureReason reason) override;

 private:
  void InitPurchasing();
  void OnServicesStarted(const std::string& error);
  void AnnounceReceipts();
  void Initialized(bool isSuccess);
  void Purchased(const std::string& productId);
  void PurchaseFailed(const std::string& productId, PurchaseFailureReason reason);
  void Notify(const std::function<void(IIAPListener&)>& tell);

  ProductTable data;
  std::vector<Ref<IIAPListener>> listeners;
  Store* store = nullptr;
};

}  // namespace core
