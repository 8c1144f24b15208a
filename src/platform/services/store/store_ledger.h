#pragma once

#include <set>

#include "engine/ports/storage.h"
#include "engine/services/store.h"

namespace platform {

/// What a real store would keep on its servers, kept in the data folder.
struct StoreLedger {
  /// Keeps what can be read of a damaged file.
  static StoreLedger Load(engine::Storage& storage);
  /// Waits for the disk. A failure is logged.
  bool Save(engine::Storage& storage) const;

  int64_t paymentCount = 0;
  /// The products that were ever bought.
  std::set<std::string> receipts;
  std::vector<engine::Transaction> unfinished;
};

}  // namespace platform
