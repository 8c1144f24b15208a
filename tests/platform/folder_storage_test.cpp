/*
 * Runs FolderStorage on a real scratch folder, checking what it reads back, which names it
 * refuses, what a failed write leaves behind and who may hold the folder.
 */
#include "platform/desktop/folder_storage.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace platform {
namespace {

namespace fs = std::filesystem;
using engine::StorageError;

class FolderStorageTest : public testing::Test {
 protected:
  ~FolderStorageTest() override { fs::remove_all(scratch); }

  // Must stay above scratch: members are initialised in order, and mkdtemp writes the chosen name
  // into this string.
  std::string pattern = fs::temp_directory_path() / "storage-XXXXXX";
  const fs::path scratch = mkdtemp(pattern.data());
  const fs::path folder = scratch / "share/dalvo";
};

TEST_F(FolderStorageTest, KeepsFilesInsideItsFolder) {
  const std::string bytes = std::string(40'000, '\0') + "end";
  // This temporary lets go of the folder before the next storage opens it. Its 80,006 bytes are
  // then replaced by 40,003, so a leftover tail would show.
  FolderStorage(folder).Replace("inner/file", bytes + bytes);
  FolderStorage storage(folder);
  storage.Replace("inner/file", bytes);
  EXPECT_EQ(storage.Read("inner/file"), bytes);
  EXPECT_EQ(storage.Read("missing"), std::nullopt);
  EXPECT_THROW(storage.Read("inner"), StorageError);
  EXPECT_THROW(storage.Write("inner/../../outside", ""), StorageError);
  // An absolute path replaces the folder when the two are joined, so it needs refusing as much as
  // the dots do.
  EXPECT_THROW(storage.Write(scratch / "outside", ""), StorageError);
}

TEST_F(FolderStorageTest, AFullDiskLeavesTheOldFile) {
  FolderStorage storage(folder);
  storage.Replace("file", "old");
  // Writes to /dev/full fail for want of space, so the replacement fails while its new contents
  // are being written.
  fs::create_symlink("/dev/full", folder / "file.new");
  ASSERT_THROW(storage.Replace("file", "new"), StorageError);
  EXPECT_EQ(storage.Read("file"), "old");
}

TEST_F(FolderStorageTest, OnlyOneCopyHoldsAFolder) {
  std::optional<FolderStorage> first(folder);
  EXPECT_THROW(FolderStorage{folder}, StorageError);
  first.reset();
  EXPECT_NO_THROW(FolderStorage{folder});
}

}  // namespace
}  // namespace platform
