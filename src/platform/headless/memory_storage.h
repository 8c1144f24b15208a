#pragma once

#include <limits>
#include <map>
#include <memory>

#include "engine/ports/storage.h"

namespace platform {

/// A data folder in memory that is as treacherous as a disk: any step can fail, and what was not synced can be lost.
/// For one thread.
class MemoryStorage : public engine::Storage {
 public:
  static constexpr int kForever = std::numeric_limits<int>::max();

  /// What becomes of renames and new files that were not synced. A disk may get them before their bytes.
  enum class UnsyncedNames { Lost, Kept };

  /// After `goodSteps` more steps that change something, `count` of them fail. A failing write leaves half its bytes.
  void Fail(int goodSteps, int count = 1);
  /// Drops the bytes that were not synced. The disk comes back healthy.
  void CutPower(UnsyncedNames unsyncedNames = UnsyncedNames::Lost);

  std::optional<std::string> Read(const std::string& name) override;
  void Write(const std::string& name, std::string_view bytes) override;
  void Sync(const std::string& name) override;
  void Rename(const std::string& from, const std::string& to) override;
  void SyncFolderOf(const std::string& name) override;

  /// The steps that changed something, or tried to.
  int steps = 0;
  /// Reading the file of this name fails.
  std::string unreadable;

 private:
  struct File {
    std::string bytes;
    std::string syncedBytes;
  };
  using Names = std::map<std::string, std::shared_ptr<File>>;

  void Step(const std::string& name);
  const std::shared_ptr<File>& Existing(const std::string& name) const;

  Names names;
  Names syncedNames;
  int goodStepsLeft = 0;
  int failuresLeft = 0;
};

}  // namespace platform
