/*
 * Runs the game without a window, on a clock that moves by a fixed amount with each step. Launch
 * builds an engine on the ports, Step advances the clocks and runs a frame, and Quit closes the
 * engine. A log sink spans all launches and keeps the first error that is not allowed, which Step
 * and Quit then throw, so Launch must come before either.
 */
#include "playtest/device.h"

#include <fstream>
#include <sstream>

#include "engine/scene/world.h"
#include "game/startup/start.h"
#include "platform/desktop/folder_storage.h"
#include "platform/services/services.h"
#include "playtest/script.h"

namespace playtest {

using namespace engine;

Device::Device(const Options& options)
    : options(options), machine(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content") {
  machine.seed = options.seed;
  machine.language = options.language;
  if (!options.dataDir.empty()) folder = std::make_unique<platform::FolderStorage>(options.dataDir);
  if (!options.settings.empty()) {
    const std::ifstream file(options.settings);
    if (!file) throw Failure(options.settings.string() + ": the file cannot be read");
    machine.settings = (std::ostringstream() << file.rdbuf()).str();
  }

  // Installed last: if the constructor throws earlier, no destructor runs to put the former sink
  // back. The sink itself does not throw, but leaves the error for Step or Quit.
  formerSink = Log::SetSink([this](LogLevel level, std::string_view message) {
    Note(message);
    const auto allows = [&](const std::string& part) { return message.find(part) != std::string_view::npos; };
    if (level == LogLevel::Error && firstError.empty() && std::ranges::none_of(allowedErrors, allows))
      firstError = message;
  });
}

Device::~Device() {
  // The engine goes while the sink and the log it writes to still exist.
  engine.reset();
  Log::SetSink(formerSink);
}

Platform Device::Ports() {
  Platform ports = machine.Ports();
  if (folder) ports.storage = folder.get();
  return ports;
}

void Device::Launch() {
  // Without this, the new engine would be built before the assignment destroyed the old one.
  engine.reset();
  Note("> launch");
  machine.quitRequested = false;
  engine = std::make_unique<Engine>(Ports());
  platform::BindServices(World::AppServices(), options.dataDir);
  game::Start();
}

void Device::Quit() {
  engine->Quit();
  // Closed before the check, so that errors logged on the way out count too.
  engine.reset();
  if (!firstError.empty()) throw Failure("the game logged an error: " + firstError);
}

void Device::Step() {
  const double seconds = 1.0 / options.framesPerSecond;
  now += seconds;
  machine.unixTime += seconds;
  RunFrame(*engine, seconds);
  if (!firstError.empty()) throw Failure("the game logged an error: " + firstError);
}

void Device::Wait(double seconds) {
  // The small allowance absorbs rounding in the summed steps. At 60 frames a second, 0.1 seconds
  // take six steps, 0.06 take four, and zero takes none.
  for (const double end = now + seconds - 1e-6; now < end;) Step();
}

void Device::Shot(const std::string& name) {
  if (!engine || !WantsShot(name)) return;
  shotNames.insert(name);
  std::string file = fmt::format("{:03}_{}.png", shotNames.size(), name);
  std::ranges::replace(file, '/', '_');
  machine.Shot(options.shots / file);
}

void Device::Note(std::string_view line) {
  constexpr size_t kLinesKept = 25;
  log.push_back(fmt::format("{:8.2f} {}\n", now, line));
  if (options.verbose) fmt::print("{}", log.back());
  if (log.size() > kLinesKept) log.pop_front();
}

std::string Device::RecentLog() const {
  std::string text;
  for (const std::string& line : log) text += line;
  return text;
}

}  // namespace playtest
