/*
 * Turns SDL events into calls on the engine: closing asks the system to quit, window changes set
 * pause, focus or a redraw, and mouse and keys go to the input. `HandleEvent` chooses by event
 * type and ignores types it does not list. Pointer positions first pass through `ToPixels`, as SDL
 * gives them in the window's points.
 */
#include "platform/desktop/window_events.h"

#include "engine/draw/camera.h"
#include "engine/draw/compositor.h"
#include "engine/input/input.h"

namespace platform {
namespace {

using namespace engine;

constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
    {SDLK_LEFT, Key::Left}, {SDLK_RIGHT, Key::Right}, {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down}, {SDLK_SPACE, Key::Space},
};

/// On a dense display a window has several pixels to each of the desktop's points.
Vec2 ToPixels(Uint32 windowId, int x, int y) {
  int width = 0, height = 0;
  SDL_GetWindowSize(SDL_GetWindowFromID(windowId), &width, &height);
  // The half aims at the middle of the point. In a window of 800 points and 1600 pixels, x = 10
  // becomes 10.5 * 1600 / 800 = 21.
  const Vec2 point = Vec2(x, y) + 0.5f;
  // If the window's size is not found, both stay 0 and the point is returned unscaled, without a
  // division by zero.
  return width > 0 && height > 0 ? point * Screen::WindowSize() / Vec2(width, height) : point;
}

void HandleWindowEvent(const SDL_WindowEvent& event, Engine& engine) {
  switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      return engine.SetPaused(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      engine.SetPaused(false);
      // What the window showed may have been lost while it was away. An exposed window invalidates
      // for the same reason, but leaves the pause as it is.
      return Compositor::Invalidate();
    case SDL_WINDOWEVENT_EXPOSED:
      return Compositor::Invalidate();
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return engine.SetFocused(event.event == SDL_WINDOWEVENT_FOCUS_GAINED);
  }
}

}  // namespace

void HandleEvent(const SDL_Event& event, Engine& engine) {
  switch (event.type) {
    case SDL_QUIT:
      // With `DesktopSystem` this only sets a flag, which `Run` looks at after the waiting events
      // have been handled.
      return Engine::GetSystem().Quit();
    case SDL_WINDOWEVENT:
      return HandleWindowEvent(event.window, engine);
    case SDL_MOUSEMOTION:
      return Input::Get().MovePointer(ToPixels(event.motion.windowID, event.motion.x, event.motion.y));
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (const SDL_MouseButtonEvent& button = event.button; button.button == SDL_BUTTON_LEFT) {
        Input::Get().SetPointerDown(button.state == SDL_PRESSED, ToPixels(button.windowID, button.x, button.y));
      }
      return;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      for (const auto& [code, key] : kKeys) {
        // The key's symbol is compared, not its place on the keyboard. A held key repeats its
        // key-down event, which sets the same state again.
        if (code == event.key.keysym.sym) Input::Get().SetKey(key, event.key.state == SDL_PRESSED);
      }
      return;
  }
}

}  // namespace platform
