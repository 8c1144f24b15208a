/*
 * Finds the folders that the program reads from and writes to, and reads whole files. A user
 * folder comes from its XDG variable if that holds an absolute path, and otherwise lies under the
 * home folder.
 */
#include "platform/desktop/folders.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/base/error.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

/// A variable that is empty or relative counts as unset.
std::optional<fs::path> FolderIn(const char* variable) {
  const char* value = std::getenv(variable);
  return value && value[0] == '/' ? std::optional<fs::path>(value) : std::nullopt;
}

// With `XDG_DATA_HOME=/data` the result is `/data/dalvo`; without it, `HOME=/home/u` gives
// `/home/u/.local/share/dalvo`.
fs::path UserFolder(const char* variable, const char* underHome) {
  if (const auto folder = FolderIn(variable)) return *folder / "dalvo";
  const auto home = FolderIn("HOME");
  engine::Require(home.has_value(), "There is no home folder to save in. Name a folder with --data-dir.");
  return *home / underHome / "dalvo";
}

}  // namespace

fs::path ProgramFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }
fs::path UserDataFolder() { return UserFolder("XDG_DATA_HOME", ".local/share"); }
fs::path UserLogFolder() { return UserFolder("XDG_STATE_HOME", ".local/state"); }

std::optional<std::string> ReadWholeFile(const fs::path& file) {
  std::error_code ignored;
  std::ifstream stream(file, std::ios::binary);
  // On Linux a folder can be opened like a file and fails only when read, so it is ruled out here.
  if (!stream || fs::is_directory(file, ignored)) return std::nullopt;
  std::ostringstream bytes;
  // An empty file gives an empty string, not nothing.
  bytes << stream.rdbuf();
  return std::move(bytes).str();
}

}  // namespace platform
