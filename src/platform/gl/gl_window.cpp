/*
 * Starts SDL's video, then opens a window and its context, and throws a readable error when a step
 * fails. The factories differ in driver, size and flags, and share one constructor. The members
 * are destroyed in reverse order, so the context goes before the window and the window before the
 * video that both need; their order in the class must stay.
 */
#include "platform/gl/gl_window.h"

#include <EGL/egl.h>
#include <fmt/format.h>

#include <algorithm>

#include "engine/base/error.h"

namespace platform {
namespace {

constexpr const char* kNoDisplay = "There is no display to open a window on. Start the game from a graphical desktop.";
/// The share of the desktop's height that leaves room for the window's frame.
constexpr float kMostOfDesktop = 0.92f;
constexpr int kLeastHeight = 360;

/// SDL falls back on a driver that shows nothing, which is welcome only when asked for.
bool FellBackOnNoDisplay() {
  // Video must be running, or there is no driver name to read. Only an exact match with the
  // variable counts as asked for.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  return (driver == "offscreen" || driver == "dummy" || driver == "evdev") && !(asked && driver == asked);
}

/// Asks the driver to keep the window's picture from one frame to the next. A driver may refuse, and only a window made
/// through EGL can be asked.
bool AskToKeepPicture() {
  const EGLDisplay display = eglGetCurrentDisplay();
  const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
  // A context that was not made through EGL has no current display here.
  if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE) return false;
  if (eglSurfaceAttrib(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED) != EGL_TRUE) return false;
  EGLint behaviour = 0;
  // Reads the setting back, so that the promise rests on what the surface reports.
  return eglQuerySurface(display, surface, EGL_SWAP_BEHAVIOR, &behaviour) == EGL_TRUE &&
         behaviour == EGL_BUFFER_PRESERVED;
}

}  // namespace

// Hints count only if they are set before video starts. A null driver leaves the choice to SDL,
// while a named one overrides the environment too. Without SDL's signal handlers, an interrupt is
// not turned into a quit event.
GlWindow::Video::Video(const char* driver) {
  if (driver) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  }
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // Through EGL a window can be asked to keep its picture between frames.
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw engine::Error(fmt::format("{} ({})", kNoDisplay, SDL_GetError()));
}

GlWindow::Video::~Video() {
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  // Shuts SDL down fully only when no other subsystem is still in use.
  if (SDL_WasInit(0) == 0) SDL_Quit();
}

GlWindow GlWindow::OnDesktop(const std::string& title) {
  auto video = std::make_unique<Video>(nullptr);
  engine::Require(!FellBackOnNoDisplay(), kNoDisplay);

  SDL_Rect desktop{};
  int height = kPreferredHeight;
  if (SDL_GetDisplayUsableBounds(0, &desktop) == 0) {
    // A usable height of 1080 gives 993, then a width of 496 and a window 992 high, exactly twice
    // as high as wide. When the bounds are unknown, the preferred height stands.
    height = std::clamp(static_cast<int>(desktop.h * kMostOfDesktop), kLeastHeight, kPreferredHeight);
  }
  const int width = height / 2;
  GlWindow window(std::move(video), title, width, 2 * width, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_SetWindowMinimumSize(window.Handle(), kLeastHeight / 2, kLeastHeight);
  // Waits for the display's refresh at each swap. It applies to the current context, so the window
  // must exist first.
  SDL_GL_SetSwapInterval(1);
  return window;
}

GlWindow GlWindow::Offscreen() { return {std::make_unique<Video>("offscreen"), "", 16, 16, SDL_WINDOW_HIDDEN}; }

GlWindow GlWindow::Fixed(const std::string& title, int width, int height) {
  auto video = std::make_unique<Video>(nullptr);
  engine::Require(!FellBackOnNoDisplay(), kNoDisplay);
  GlWindow window(std::move(video), title, width, height, 0);
  SDL_GL_SetSwapInterval(1);
  return window;
}

GlWindow::GlWindow(std::unique_ptr<Video> running, const std::string& title, int width, int height, Uint32 flags)
    : video(std::move(running)) {
  // The attributes must be set before the window is created, since its pixel format is chosen from
  // them.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const auto size : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
    SDL_GL_SetAttribute(size, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

  window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                flags | SDL_WINDOW_OPENGL));
  if (window) context.reset(SDL_GL_CreateContext(window.get()));
  if (!context) {
    throw engine::Error(
        fmt::format("The game needs OpenGL ES 3, which the graphics driver does not offer. ({})", SDL_GetError()));
  }
  // Needs the context to be current, which creating it has just done.
  keepsPicture = AskToKeepPicture();
}

// On a high-density display this can exceed the window's size in SDL's own units.
engine::Vec2 GlWindow::SizeInPixels() const {
  int width = 0, height = 0;
  SDL_GL_GetDrawableSize(window.get(), &width, &height);
  return {width, height};
}

}  // namespace platform
