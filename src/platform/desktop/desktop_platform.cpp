/*
 * Builds the desktop's services, gives the engine pointers to them and runs the frame loop on the
 * calling thread. Construction follows the order of the fields, so a missing settings or content
 * file throws before the data folder is locked or a window opened. `Run` then repeats events,
 * step, draw and sleep or, while paused, events and a bounded wait. The engine's wishes come back
 * through the shared `system` object, which holds the quit flag and the frame rate.
 */
#include "platform/desktop/desktop_platform.h"

#include <chrono>
#include <random>

#include "engine/draw/camera.h"
#include "engine/draw/compositor.h"
#include "platform/desktop/window_events.h"
#include "platform/desktop/window_icon.h"

namespace platform {
namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

/// A signal does not end a wait for events, so a paused game looks up this often.
constexpr int kPausedWaitMs = 250;
/// With nothing to look at yet, frames follow each other this closely, since each step of a load takes one.
constexpr auto kStartingFrame = std::chrono::milliseconds(1);
// After this long without a picture, the loop falls back to the usual frame rate and no longer
// runs at the starting pace.
constexpr auto kLongestStart = std::chrono::seconds(1);

// No file named gives empty settings, but a named file that cannot be read keeps the game from
// starting.
SettingsFile ReadSettings(const std::filesystem::path& file) {
  if (file.empty()) return {};
  const std::optional<std::string> text = ReadWholeFile(file);
  Require(text.has_value(), fmt::format("The settings file {} cannot be read.", file.string()));
  return {file.string(), *text};
}

std::filesystem::path ContentFolder() {
  const std::filesystem::path folder = ProgramFolder() / "content";
  Require(std::filesystem::exists(folder / "index.txt"),
          fmt::format("The game's content is missing from {}.", folder.string()));
  return folder;
}

}  // namespace

DesktopPlatform::DesktopPlatform(const CommandLine& commandLine, const std::string& title)
    : settings(ReadSettings(commandLine.settingsFile)),
      content(ContentFolder()),
      storage(commandLine.dataDir.empty() ? UserDataFolder() : commandLine.dataDir),
      log(commandLine.dataDir.empty() ? UserLogFolder() : commandLine.dataDir),
      window(GlWindow::OnDesktop(title)) {
  graphics.SetWindowKeepsPicture(window.KeepsPicture());
  Log::Info("Drawing with {} on {}{}", reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
            SDL_GetCurrentVideoDriver(), window.KeepsPicture() ? ", into a window that keeps its picture" : "");
}

// The pointers lead into this object, so it has to outlive the engine that uses them. The seed is
// drawn anew at each call.
Platform DesktopPlatform::Ports() {
  return {.content = &content,
          .workers = &workers,
          .calendar = &system,
          .system = &system,
          .storage = &storage,
          .http = &http,
          .graphics = &graphics,
          .audio = &audio,
          .seed = std::random_device()(),
          .settings = settings};
}

void DesktopPlatform::Run(Engine& engine) {
  const Clock::time_point start = Clock::now();
  Clock::time_point lastStep = start, due = start;
  while (true) {
    TakeEvents(engine);
    if (system.quitRequested) break;
    if (engine.IsPaused()) {
      SDL_WaitEventTimeout(nullptr, kPausedWaitMs);
      // Moving both times forward keeps the pause out of the next step's duration and leaves no
      // missed frames to catch up with.
      lastStep = due = Clock::now();
      continue;
    }

    const Clock::time_point now = Clock::now();
    // The exchange yields the former time while storing the new one, so successive steps cover the
    // running time without gaps.
    engine.Step(std::chrono::duration<double>(now - std::exchange(lastStep, now)).count());
    Show(engine);

    const bool isStarting = !hasShownPicture && now - start < kLongestStart;
    const auto period = isStarting ? kStartingFrame : Clock::duration(std::chrono::seconds(1)) / system.frameRate;
    // Due times count from one another and not from the moment of waking, so small delays do not
    // add up. At 60 frames a second the period is about 16.7 ms; after a frame of 40 ms the
    // current time wins, and the missed frames are dropped.
    due = std::max(due + period, Clock::now());
    std::this_thread::sleep_until(due);
  }
  engine.Quit();
}

// The order matters: pumping comes before the window's size is read, and `Screen` gets that size
// before the events are handled, because `ToPixels` scales the pointer by `Screen::WindowSize`.
void DesktopPlatform::TakeEvents(Engine& engine) {
  audio.LogOutcome();
  SDL_PumpEvents();
  Screen::Resize(window.SizeInPixels());
  for (SDL_Event event; SDL_PollEvent(&event);) HandleEvent(event, engine);
}

void DesktopPlatform::Show(Engine& engine) {
  if (!engine.Draw()) {
    // Waiting for the first picture, the driver can get ready for it.
    if (!hasShownPicture) graphics.graphics.WarmUp();
    return;
  }
  window.Present();
  // A frame without draw calls shows only the background, so it does not count as the first
  // picture and the starting pace goes on.
  if (hasShownPicture || Compositor::DrawCalls() == 0) return;
  hasShownPicture = true;
  Log::Info("{}", kFirstPictureLine);
  Guarded([&] { SetWindowIcon(window.Handle()); });
}

}  // namespace platform
