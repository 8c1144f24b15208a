#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/error.h"

namespace engine {

class StorageError : public Error {
 public:
  using Error::Error;
};

/// The player's data folder. Names are paths inside it, with "/" between folders. Each step may throw a `StorageError`.
/// Safe on any thread. Reach it with `Engine::GetPlatform().storage`.
class Storage {
 public:
  virtual ~Storage() = default;

  /// Nothing when there is no such file.
  virtual std::optional<std::string> Read(const std::string& name) = 0;

  /// Whatever fails, and whenever the power goes, the file has its old content or the new. When this returns it has the
  /// new for good. It waits for the disk.
  void Replace(const std::string& name, std::string_view bytes) {
    const std::string draft = name + ".new";
    Write(draft, bytes);
    Sync(draft);
    Rename(draft, name);
    SyncFolderOf(name);
  }

  /// Creates the file and its folders, or empties it first. The bytes are not safe until `Sync`, nor is a new or
  /// changed name until `SyncFolderOf`.
  virtual void Write(const std::string& name, std::string_view bytes) = 0;
  virtual void Sync(const std::string& name) = 0;
  virtual void Rename(const std::string& from, const std::string& to) = 0;
  virtual void SyncFolderOf(const std::string& name) = 0;
};

}  // namespace engine
