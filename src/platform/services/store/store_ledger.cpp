/*
 * Keeps the store's records as one JSON object, in which unfinished transactions are members with
 * the transaction's id as key and the product's as value.
 */
#include "platform/services/store/store_ledger.h"

#include "engine/data/json.h"

namespace platform {
namespace {

using namespace engine;

constexpr const char* kFile = "store.json";

}  // namespace

StoreLedger StoreLedger::Load(Storage& storage) {
  Json json;
  try {
    json = Json::Salvage(storage.Read(kFile).value_or(""));
  } catch (const StorageError& error) {
    // The load goes on with `json` as it was constructed, so a failed read does not stop the store
    // from starting.
    Log::Warning("{}", error.what());
  }

  StoreLedger ledger{.paymentCount = json["paymentCount"].AsInt()};
  for (const Json& receipt : json["receipts"].Items()) ledger.receipts.insert(receipt.AsString());
  for (const auto& [id, productId] : json["unfinished"].Members()) {
    // A member `"1700000000-5": "coins"` becomes a transaction for `coins`; one whose value is not
    // a string is skipped.
    if (productId.IsString()) ledger.unfinished.push_back({id, productId.AsString()});
  }
  return ledger;
}

bool StoreLedger::Save(Storage& storage) const {
  Json::Object open;
  for (const Transaction& transaction : unfinished) open.push_back({transaction.id, transaction.productId});
  const Json json =
      Json::Object{{"paymentCount", paymentCount}, {"receipts", Json::ArrayOf(receipts)}, {"unfinished", open}};
  try {
    storage.Replace(kFile, json.Dump());
    return true;
  } catch (const StorageError& error) {
    Log::Warning("The store could not keep its records: {}", error.what());
    return false;
  }
}

}  // namespace platform
