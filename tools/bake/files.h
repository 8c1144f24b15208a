#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace bake {

/// Both throw when they fail. A write makes its folders, and others see either the old file or the whole new one.
std::string ReadFile(const std::filesystem::path& file);
void WriteFile(const std::filesystem::path& file, std::string_view bytes);

/// A new empty folder, removed with all that is in it when this goes.
class ScratchFolder {
 public:
  ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ~ScratchFolder();

  std::filesystem::path operator/(std::string_view name) const { return folder / name; }

 private:
  std::filesystem::path folder;
};

}  // namespace bake
