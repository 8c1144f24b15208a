/*
 * Models a disk by keeping two versions of everything: the current names and bytes, and those that
 * a sync has made durable. Every change passes through Step, which counts it and throws when a
 * failure is due, while CutPower falls back to the durable version.
 */
#include "platform/headless/memory_storage.h"

namespace platform {

void MemoryStorage::Fail(int goodSteps, int count) {
  goodStepsLeft = goodSteps;
  failuresLeft = count;
}

void MemoryStorage::CutPower(UnsyncedNames unsyncedNames) {
  if (unsyncedNames == UnsyncedNames::Kept) syncedNames = names;
  names = syncedNames;
  // With Kept, a file that was never synced keeps its name but comes back empty.
  for (const auto& [name, file] : names) file->bytes = file->syncedBytes;
  Fail(0, 0);
}

std::optional<std::string> MemoryStorage::Read(const std::string& name) {
  if (name == unreadable) throw engine::StorageError(name + " cannot be read");
  return names.contains(name) ? std::optional(names.at(name)->bytes) : std::nullopt;
}

void MemoryStorage::Write(const std::string& name, std::string_view bytes) {
  std::shared_ptr<File>& file = names[name];
  if (!file) file = std::make_shared<File>();
  // Half goes in before the step that may throw, so a failed write of 10 bytes leaves the first 5
  // and the old content is gone.
  file->bytes = bytes.substr(0, bytes.size() / 2);
  Step(name);
  file->bytes = bytes;
}

void MemoryStorage::Sync(const std::string& name) {
  Step(name);
  File& file = *Existing(name);
  file.syncedBytes = file.bytes;
}

void MemoryStorage::Rename(const std::string& from, const std::string& to) {
  Step(from);
  names[to] = Existing(from);
  names.erase(from);
}

void MemoryStorage::SyncFolderOf(const std::string& name) {
  Step(name);
  // Copies the names but shares the files, so their bytes still need a Sync of their own.
  syncedNames = names;
}

void MemoryStorage::Step(const std::string& name) {
  ++steps;
  // After Fail(2, 1), two steps pass, the third throws and the fourth passes again.
  if (goodStepsLeft > 0) {
    --goodStepsLeft;
  } else if (failuresLeft > 0) {
    --failuresLeft;
    throw engine::StorageError("The disk failed at " + name);
  }
}

const std::shared_ptr<MemoryStorage::File>& MemoryStorage::Existing(const std::string& name) const {
  if (!names.contains(name)) throw engine::StorageError("There is no " + name);
  return names.at(name);
}

}  // namespace platform
