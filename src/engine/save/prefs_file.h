#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

#include "engine/data/json.h"
#include "engine/ports/storage.h"

namespace engine {

/// The preferences on disk: the file itself, and a copy that is written after it, to fall back on. A missing file is a
/// new installation, whatever the copy says.
class PrefsFile {
 public:
  static constexpr const char* kName = "prefs.json";
  static constexpr const char* kGoodCopy = "prefs.json.good";
  static constexpr const char* kDamaged = "prefs.json.damaged";

  struct Loaded {
    Json values;
    /// The file was damaged, and should be written again.
    bool recovered = false;
  };

  explicit PrefsFile(Storage& storage) : storage(storage) {}

  /// Main thread, before any `Write`. Never throws.
  Loaded Load();

  /// Does nothing when that version or a later one is on disk. Safe on any thread. Throws a `StorageError`.
  void Write(uint64_t version, const std::string& text);
  uint64_t SavedVersion() const { return savedVersion; }

 private:
  Storage& storage;
  std::mutex mutex;
  std::atomic<uint64_t> savedVersion = 0;
  /// The next write first keeps what `Load` could not use: by these bytes, or by moving a file that gave none.
  std::optional<std::string> damagedBytes;
  bool isUnreadable = false;
};

}  // namespace engine
