#pragma once

#include <filesystem>
#include <fstream>

#include "engine/base/log.h"

namespace platform {

/// While it lives, the log goes to `dalvo.log`, and errors to the terminal as well. At the start, and whenever the file
/// is full, it takes the place of `dalvo.old.log`. A log that cannot be written does not stop the game.
class LogFile {
 public:
  explicit LogFile(std::filesystem::path folder, size_t mostBytes = 1 << 20);
  ~LogFile();
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;

  const std::filesystem::path& Folder() const { return folder; }

 private:
  void StartAfresh();
  void Write(engine::LogLevel level, std::string_view message);

  std::filesystem::path folder;
  size_t mostBytes;
  std::ofstream file;
  size_t bytes = 0;
  engine::Log::Sink formerSink;
};

}  // namespace platform
