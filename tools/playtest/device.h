#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/app/engine.h"
#include "platform/headless/headless_platform.h"

namespace playtest {

struct Options {
  /// Empty for a save that lasts as long as the run.
  std::filesystem::path dataDir;
  std::filesystem::path settings;
  std::filesystem::path shots;
  std::string language = "en";
  uint64_t seed = 1;
  int framesPerSecond = 60;
  bool restarts = false;
  int monkeyEvents = 0;
  bool verbose = false;
};

/// A headless machine with the game on it. An error that was not allowed makes the next step throw a `Failure`.
class Device {
 public:
  explicit Device(const Options& options);
  virtual ~Device();

  /// Kills the game, if it runs, and starts it.
  void Launch();
  /// Closes the game in good order.
  void Quit();
  /// The game asked to be closed; it has to be launched again.
  bool HasQuit() const { return machine.quitRequested; }

  void Step();
  void Wait(double seconds);
  /// Game time over all launches.
  double Now() const { return now; }

  /// Saves a picture under that name, once, if pictures were asked for.
  void Shot(const std::string& name);
  bool WantsShot(const std::string& name) const { return !options.shots.empty() && !shotNames.contains(name); }
  /// The player has a place before them, uncovered. A device may let time pass here, and then says so.
  virtual bool Linger(const std::string& place) { return false; }
  /// The last lines of the log.
  std::string RecentLog() const;

  const Options options;
  std::vector<std::string> allowedErrors;
  /// What the game printed last, and what the player did.
  void Note(std::string_view line);

 protected:
  /// For those who measure.
  virtual engine::Platform Ports();
  /// The game must go before the ports that it was given.
  void Kill() { engine.reset(); }
  virtual void RunFrame(engine::Engine& engine, double seconds) { engine.Step(seconds); }

  platform::HeadlessPlatform machine;

 private:
  std::unique_ptr<engine::Storage> folder;
  std::unique_ptr<engine::Engine> engine;
  double now = 0;
  std::set<std::string> shotNames;
  std::deque<std::string> log;
  std::string firstError;
  engine::Log::Sink formerSink;
};

}  // namespace playtest
