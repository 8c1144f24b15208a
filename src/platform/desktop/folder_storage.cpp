/*
 * Reads and writes the files of one data folder through POSIX calls and reports trouble as a
 * `StorageError`. The constructor creates the folder and tries to lock it, and the lock lasts as
 * long as its descriptor. Each operation turns a name into a path with `PathOf` and works on that
 * path, keeping no file open in between. For a replacement that survives a power cut, a caller
 * writes under a new name, syncs it, renames it and then syncs the folder.
 */
#include "platform/desktop/folder_storage.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>

namespace platform {
namespace {

namespace fs = std::filesystem;
using engine::StorageError;

// The default reason reads `errno` at the moment of the call, so nothing that may change it should
// come between the failed call and this one.
[[noreturn]] void Fail(std::string_view verb, const fs::path& path, int reason = errno) {
  throw StorageError(fmt::format("Cannot {} {}: {}.", verb, path.string(), std::generic_category().message(reason)));
}

fs::path MakeFolder(fs::path folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) Fail("create the folder", folder, error.value());
  return folder;
}

}  // namespace

// Not inherited, or a browser that the game opens would hold the lock after the game has gone.
FolderStorage::OpenFile::OpenFile(const fs::path& path, int flags)
    : descriptor(open(path.c_str(), flags | O_CLOEXEC, 0644)) {
  if (descriptor < 0) Fail("open", path);
}

FolderStorage::OpenFile::~OpenFile() { close(descriptor); }

// The lock opens the field `folder`, which therefore has to be declared first: by then
// `MakeFolder` has created it.
FolderStorage::FolderStorage(fs::path path)
    : folder(MakeFolder(std::move(path))), lock(folder, O_RDONLY | O_DIRECTORY) {
  // A file system that has no locks is no reason not to play.
  if (flock(lock.descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    throw StorageError(fmt::format("Another copy of the game is already running on {}.", folder.string()));
  }
}

std::optional<std::string> FolderStorage::Read(const std::string& name) {
  const fs::path path = PathOf(name);
  // Only a missing file gives nothing. One that exists but cannot be opened throws below, so the
  // caller can tell lost access from no saved progress.
  if (access(path.c_str(), F_OK) != 0 && errno == ENOENT) return std::nullopt;

  const OpenFile file(path, O_RDONLY);
  std::string bytes;
  std::array<char, 16384> block;
  // A count of 0 is the end of the file and ends the loop, while -1 enters the body and throws. A
  // read broken off by a signal is repeated. A file of 40000 bytes typically comes as 16384, 16384
  // and 7232.
  while (const ssize_t count = TEMP_FAILURE_RETRY(read(file.descriptor, block.data(), block.size()))) {
    if (count < 0) Fail("read", path);
    bytes.append(block.data(), count);
  }
  return bytes;
}

void FolderStorage::Write(const std::string& name, std::string_view bytes) {
  const fs::path path = PathOf(name);
  MakeFolder(path.parent_path());
  const OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC);
  while (!bytes.empty()) {
    const ssize_t count = TEMP_FAILURE_RETRY(write(file.descriptor, bytes.data(), bytes.size()));
    if (count < 0) Fail("write", path);
    // The system may take fewer bytes than it is offered, and the rest goes out in the next round.
    bytes.remove_prefix(count);
  }
}

void FolderStorage::Sync(const std::string& name) { Flush(PathOf(name)); }

void FolderStorage::Rename(const std::string& from, const std::string& to) {
  const fs::path source = PathOf(from), target = PathOf(to);
  // An existing target is replaced in one step, so whoever opens it finds either the old file or
  // the new one.
  if (std::rename(source.c_str(), target.c_str()) != 0) Fail("rename", source);
}

void FolderStorage::SyncFolderOf(const std::string& name) { Flush(PathOf(name).parent_path()); }

fs::path FolderStorage::PathOf(const std::string& name) const {
  const fs::path relative(name);
  // Names are compared part by part: `a/../b` is refused and `a..b` passes. An absolute name has
  // to be refused because joining it would drop the folder altogether.
  if (relative.is_absolute() || std::ranges::count(relative, fs::path("..")) > 0) Fail("use", relative, EINVAL);
  return folder / relative;
}

void FolderStorage::Flush(const fs::path& path) {
  const OpenFile file(path, O_RDONLY);
  // EINVAL: this file system has nothing to sync.
  if (TEMP_FAILURE_RETRY(fsync(file.descriptor)) != 0 && errno != EINVAL) Fail("sync", path);
}

}  // namespace platform
