#pragma once

#include <filesystem>

#include "engine/ports/storage.h"

namespace platform {

/// A real data folder, held against other copies of the game for as long as this object or its process lives.
class FolderStorage : public engine::Storage {
 public:
  /// Creates the folder. Throws a `StorageError`, worded for the player, when it cannot be used or is already held.
  explicit FolderStorage(std::filesystem::path folder);

  std::optional<std::string> Read(const std::string& name) override;
  void Write(const std::string& name, std::string_view bytes) override;
  void Sync(const std::string& name) override;
  void Rename(const std::string& from, const std::string& to) override;
  void SyncFolderOf(const std::string& name) override;

 private:
  class OpenFile {
   public:
    OpenFile(const std::filesystem::path& path, int flags);
    ~OpenFile();
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    const int descriptor;
  };

  /// Refuses a name that leads out of the folder.
  std::filesystem::path PathOf(const std::string& name) const;
  static void Flush(const std::filesystem::path& path);

  std::filesystem::path folder;
  OpenFile lock;
};

}  // namespace platform
