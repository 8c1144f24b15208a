#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/base/math.h"

namespace platform {

/// A window with a current OpenGL ES 3 context. What keeps it from opening is thrown as a sentence for the player.
class GlWindow {
 public:
  /// Resizable, in the game's shape, and as high as fits the desktop up to `kPreferredHeight`.
  static GlWindow OnDesktop(const std::string& title);
  /// Seen by nobody, and needing no display.
  static GlWindow Offscreen();
  /// Of that size in pixels and not resizable, for measuring.
  static GlWindow Fixed(const std::string& title, int width, int height);

  static constexpr int kPreferredHeight = 1080;

  SDL_Window* Handle() const { return window.get(); }
  engine::Vec2 SizeInPixels() const;
  /// Whether the driver promised that what was drawn into the window stays there after `Present`, so that a frame
  /// need only draw where it differs from the last.
  bool KeepsPicture() const { return keepsPicture; }
  void Present() { SDL_GL_SwapWindow(window.get()); }

 private:
  /// Keeps SDL's video running.
  struct Video {
    explicit Video(const char* driver);
    ~Video();
  };

  GlWindow(std::unique_ptr<Video> video, const std::string& title, int width, int height, Uint32 flags);

  std::unique_ptr<Video> video;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
  std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
  bool keepsPicture = false;
};

}  // namespace platform
