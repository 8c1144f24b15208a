#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// What a platform fills in. Nothing else in the engine or the game reaches the machine.

namespace engine {

class AudioOutput;
class Graphics;
class Http;
class Storage;

/// The baked content, by its path under the content folder. Safe on any thread.
class ContentFiles {
 public:
  virtual ~ContentFiles() = default;
  virtual std::optional<std::string> Read(const std::string& path) const = 0;
};

/// Runs work off the main thread. Work that has not started when the platform closes is dropped.
class Workers {
 public:
  virtual ~Workers() = default;
  virtual void Run(std::function<void()> work) = 0;
  /// Returns when nothing is running or queued.
  virtual void Drain() = 0;
};

struct DateTime {
  int year, month, day, hour, minute, second, millisecond;
  bool operator==(const DateTime&) const = default;
};

class Calendar {
 public:
  virtual ~Calendar() = default;
  /// Seconds since 1970, UTC, with their fraction.
  virtual double UnixTime() const = 0;
  /// Seconds that local time was ahead of UTC at that moment, a reading of `UnixTime`.
  virtual int UtcOffsetAt(double unixTime) const = 0;
  /// The same now.
  int UtcOffset() const { return UtcOffsetAt(UnixTime()); }
};

/// The operating system's odds and ends.
class System {
 public:
  virtual ~System() = default;
  /// A lower-case two-letter code.
  virtual std::string Language() const = 0;
  /// Only http and https links are opened; returns whether this one was.
  virtual bool OpenLink(std::string_view url) = 0;
  virtual void KeepScreenAwake(bool keepAwake) = 0;
  virtual void SetTargetFrameRate(int framesPerSecond) = 0;
  virtual void RequestAudioFocus() = 0;
  virtual void Quit() = 0;
};

/// A file whose entries override the game's settings. There is none when the name is empty.
struct SettingsFile {
  std::string name;
  std::string text;
};

/// Everything here outlives the engine.
struct Platform {
  ContentFiles* content = nullptr;
  Workers* workers = nullptr;
  Calendar* calendar = nullptr;
  System* system = nullptr;
  Storage* storage = nullptr;
  Http* http = nullptr;
  Graphics* graphics = nullptr;  ///< May be null: nothing is drawn, and no picture is decoded.
  AudioOutput* audio = nullptr;  ///< May be null: sounds keep their time in silence.
  uint64_t seed = 1;
  SettingsFile settings;
};

}  // namespace engine
