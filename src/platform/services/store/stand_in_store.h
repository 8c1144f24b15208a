/*
 * Declares a store that takes calls through the engine's `Store` interface and answers through the
 * listener, at the pace that `StandIn` sets. The public calls mostly start something; the private
 * methods carry it out later.
 */
#pragma once

#include "engine/services/store.h"
#include "platform/services/stand_in.h"
#include "platform/services/store/store_ledger.h"

namespace platform {

/// A store that charges nothing, but keeps its promises as a real one does. The settings under `store` say how it
/// answers.
class StandInStore : public StandIn, public engine::Store {
 public:
  StandInStore();

  void StartServices(const std::string& environment, engine::Callback<const std::string&> done) override;
  void SetListener(engine::Ref<engine::StoreListener> newListener) override;
  void Initialize(std::vector<engine::Product> declared) override;
  // Only an `Open` that succeeds fills the list, so having products is the sign of being
  // initialized.
  bool IsInitialized() const override { return !products.empty(); }
  const std::vector<engine::Product>& Products() const override { return products; }

  void InitiatePurchase(const std::string& productId) override;
  void FinishTransaction(const std::string& transactionId) override;
  void Restore(engine::Callback<bool, const std::string&> done) override;

 private:
  void Open(std::vector<engine::Product> declared);
  engine::Routine Sell(engine::Product product);
  void Charge(const std::string& productId);
  void Refuse(const std::string& productId, engine::PurchaseFailureReason reason);
  void DeliverUnfinished();

  // Must stand before `ledger`: members are initialized in this order, and the ledger is loaded
  // from it.
  engine::Storage& storage;
  StoreLedger ledger;
  engine::Ref<engine::StoreListener> listener;
  std::vector<engine::Product> products;
  // While it runs, another purchase is refused as pending.
  engine::RoutineHandle sale;
};

}  // namespace platform
