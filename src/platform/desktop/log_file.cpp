/*
 * Takes the place of the log's sink while it lives and gives the former one back at the end. Each
 * message becomes an entry with its time, and one that would pass the size limit first makes
 * `StartAfresh` begin a new file.
 */
#include "platform/desktop/log_file.h"

#include <fmt/chrono.h>

#include <ctime>
#include <iostream>

namespace platform {

using engine::Log;
using engine::LogLevel;

LogFile::LogFile(std::filesystem::path folder, size_t mostBytes) : folder(std::move(folder)), mostBytes(mostBytes) {
  StartAfresh();
  // The sink holds `this`, so it must be replaced before the object goes.
  formerSink = Log::SetSink([this](LogLevel level, std::string_view message) { Write(level, message); });
}

LogFile::~LogFile() { Log::SetSink(std::move(formerSink)); }

void LogFile::StartAfresh() {
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  std::filesystem::rename(folder / "dalvo.log", folder / "dalvo.old.log", ignored);
  file = std::ofstream(folder / "dalvo.log");
  bytes = 0;
}

void LogFile::Write(LogLevel level, std::string_view message) {
  const char* prefix = level == LogLevel::Error ? "Error: " : level == LogLevel::Warning ? "Warning: " : "";
  const std::string line =
      fmt::format("{:%F %T} {}{}\n", fmt::localtime(std::time(nullptr)), prefix, message.substr(0, mostBytes / 2));
  if (bytes + line.size() > mostBytes) StartAfresh();
  file << line << std::flush;
  bytes += line.size();
  if (level == LogLevel::Error) std::cerr << message << '\n';
}

}  // namespace platform
