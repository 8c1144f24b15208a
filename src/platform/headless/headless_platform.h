#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/draw/pixels.h"
#include "engine/ports/platform.h"
#include "platform/headless/memory_storage.h"
#include "platform/headless/scripted_http.h"

namespace platform {

class Offscreen;

/// A machine with no window, no threads and a clock that moves only when told to. The same seed and input give the same
/// game on it.
class HeadlessPlatform : engine::ContentFiles, engine::Workers, engine::Calendar, engine::System {
 public:
  explicit HeadlessPlatform(std::filesystem::path contentFolder) : contentFolder(std::move(contentFolder)) {}

  engine::Platform Ports();

  /// The running engine's window as it stands, in memory or as a PNG file. Until the first picture is asked for there
  /// is no graphics device, and no texture is read.
  engine::Pixels Photograph();
  void Shot(const std::filesystem::path& file);

  /// Adds a file to the content, or takes the place of one. For a scene or texts file, name its top-level keys with
  /// `indexLines`.
  std::map<std::string, std::string> extraFiles;
  std::string indexLines;

  /// Outlasts the engine, as a disk does.
  MemoryStorage storage;
  ScriptedHttp http;
  /// The text of a settings file, for the next engine.
  std::string settings;

  uint64_t seed = 1;
  double unixTime = 1'700'000'000;
  std::string language = "en";
  std::vector<std::string> openedLinks;
  bool quitRequested = false;

 private:
  std::optional<std::string> Read(const std::string& path) const override;
  void Run(std::function<void()> work) override { work(); }
  void Drain() override {}
  double UnixTime() const override { return unixTime; }
  int UtcOffsetAt(double) const override { return 0; }
  std::string Language() const override { return language; }
  bool OpenLink(std::string_view url) override;
  void KeepScreenAwake(bool) override {}
  void SetTargetFrameRate(int) override {}
  void RequestAudioFocus() override {}
  void Quit() override { quitRequested = true; }

  std::filesystem::path contentFolder;
  std::shared_ptr<Offscreen> offscreen;
};

}  // namespace platform
