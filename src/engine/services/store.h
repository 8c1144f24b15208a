#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/enum_names.h"
#include "engine/text/localized_string.h"

namespace engine {

enum class ProductType { Consumable, NonConsumable, Subscription };
ENUM_NAMES(ProductType, Consumable, NonConsumable, Subscription)

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable };
ENUM_NAMES(InitializationFailureReason, PurchasingUnavailable, NoProductsAvailable)

enum class PurchaseFailureReason { UserCancelled, PaymentDeclined, ExistingPurchasePending, AlreadyOwned, Unknown };
ENUM_NAMES(PurchaseFailureReason, UserCancelled, PaymentDeclined, ExistingPurchasePending, AlreadyOwned, Unknown)

struct Product {
  std::string id;
  ProductType type = ProductType::Consumable;
  /// For a store that has no catalogue of its own to show them from.
  LocalizedString title;
  std::string price;
  bool availableToPurchase = false;
  bool hasReceipt = false;
};

/// One payment. Its id is never used again.
struct Transaction {
  std::string id;
  std::string productId;
};

class StoreListener {
 public:
  virtual ~StoreListener() = default;
  virtual void OnInitialized() = 0;
  virtual void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) = 0;
  /// Comes again, to the next listener and at every start, until the transaction is finished.
  virtual void ProcessPurchase(const Transaction& transaction) = 0;
  virtual void OnPurchaseFailed(const std::string& productId, PurchaseFailureReason reason) = 0;
};

/// The shop of the device. It lasts as long as the application, and answers on the main thread, in a later frame.
class Store {
 public:
  virtual ~Store() = default;

  /// Starts the online services that the store stands on. `done` gets what went wrong, or an empty text.
  virtual void StartServices(const std::string& environment, Callback<const std::string&> done) = 0;
  virtual void SetListener(Ref<StoreListener> listener) = 0;
  virtual void Initialize(std::vector<Product> products) = 0;
  virtual bool IsInitialized() const = 0;
  /// In the order declared.
  virtual const std::vector<Product>& Products() const = 0;

  virtual void InitiatePurchase(const std::string& productId) = 0;
  virtual void FinishTransaction(const std::string& transactionId) = 0;
  /// Brings the receipts up to date. `done` gets whether that worked, and if not, why.
  virtual void Restore(Callback<bool, const std::string&> done) = 0;
};

}  // namespace engine
