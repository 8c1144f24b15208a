/*
 * Declares the result of reading the program's arguments: a wish, and the two paths from which
 * `DesktopPlatform` takes its settings and its folders.
 */
#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace platform {

struct CommandLine {
  enum class Wish { Play, Help, Version, Unclear };

  static constexpr std::string_view kUsage =
      "Usage: dalvo [--data-dir DIR] [--settings FILE] [--help] [--version]\n"
      "  --data-dir DIR   keep saved progress and logs in DIR\n"
      "  --settings FILE  override entries of the game's settings with those in FILE\n"
      "  --help           show this text\n"
      "  --version        show the version\n";

  /// Without the program's name.
  static CommandLine Parse(std::span<const char* const> arguments);

  // Play is the default, so with no options given the game simply starts.
  Wish wish = Wish::Play;
  /// What is unclear.
  std::string problem;
  /// Empty when not given.
  std::filesystem::path dataDir;
  // Left empty, it makes `ReadSettings` return empty settings and not an error.
  std::filesystem::path settingsFile;
};

}  // namespace platform
