#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// Main thread only. An error that a test or a walkthrough did not expect fails it.
struct Log {
  using Sink = std::function<void(LogLevel, std::string_view)>;

  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
  }

  static void Write(LogLevel level, std::string_view message);

  /// Returns the sink that it replaces. Without a sink, lines are dropped.
  static Sink SetSink(Sink sink);
};

/// Runs `work`; an exception ends it and is logged.
template <class Work>
void Guarded(Work&& work) {
  try {
    work();
  } catch (const std::exception& error) {
    Log::Write(LogLevel::Error, error.what());
  }
}

}  // namespace engine
