#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/ports/platform.h"

namespace platform {

/// Where the running program lies, whatever the working folder.
std::filesystem::path ProgramFolder();
/// The user's folders for saved progress and for logs, by the XDG rules. They throw when the user has no home.
std::filesystem::path UserDataFolder();
std::filesystem::path UserLogFolder();

/// Nothing when it is no file that can be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

class FolderContent : public engine::ContentFiles {
 public:
  explicit FolderContent(std::filesystem::path folder) : folder(std::move(folder)) {}
  std::optional<std::string> Read(const std::string& path) const override { return ReadWholeFile(folder / path); }

 private:
  std::filesystem::path folder;
};

}  // namespace platform
