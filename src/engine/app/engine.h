#pragma once

#include <memory>

#include "engine/base/event.h"
#include "engine/base/module.h"
#include "engine/ports/platform.h"

namespace engine {

/// Owns the modules and runs the frame. A platform makes one, feeds `Input` and `Screen`, and calls `Step` and `Draw`.
class Engine : public Module<Engine> {
 public:
  explicit Engine(const Platform& platform);
  ~Engine();

  static const Platform& GetPlatform() { return Get().platform; }
  static System& GetSystem() { return *Get().platform.system; }

  /// One frame of the game, `seconds` after the last.
  void Step(double seconds);
  /// Draws the world as it stands, where it looks different from the last picture. False when nothing was drawn: there
  /// is no graphics device, it looks as it did, or only what moves by itself has moved since a moment ago.
  bool Draw();

  /// The application's life. A platform takes no steps while paused.
  void SetPaused(bool isPaused);
  void SetFocused(bool hasFocus);
  /// An orderly end: the game is told, and what it saved is on disk when this returns.
  void Quit();
  bool IsPaused() const { return paused; }

  /// For services; behaviours have hooks.
  Event<bool> OnAppPause;
  Event<> OnAppQuit;

 private:
  struct Modules;

  Platform platform;
  std::unique_ptr<Modules> modules;
  double unstepped = 0;  ///< Game time that the fixed steps have not covered yet.
  double lastDrawnAt = -1;
  bool paused = false;
};

}  // namespace engine
