#pragma once

#include "engine/app/engine.h"
#include "platform/desktop/command_line.h"
#include "platform/desktop/curl_http.h"
#include "platform/desktop/desktop_system.h"
#include "platform/desktop/folder_storage.h"
#include "platform/desktop/folders.h"
#include "platform/desktop/log_file.h"
#include "platform/desktop/sdl_audio.h"
#include "platform/desktop/thread_pool.h"
#include "platform/desktop/window_graphics.h"
#include "platform/gl/gl_window.h"

namespace platform {

/// A Linux desktop: a window, the user's folders, the sound card and the web. Whatever keeps the game from starting is
/// thrown as a sentence for the player.
class DesktopPlatform {
 public:
  /// Logged once, when the window first shows more than its background.
  static constexpr std::string_view kFirstPictureLine = "The first picture is up";

  DesktopPlatform(const CommandLine& commandLine, std::string title);

  engine::Platform Ports();
  const std::filesystem::path& LogFolder() const { return log.Folder(); }

  /// Opens the window, and runs frames until it is closed or the game asks to quit; then ends the game in good order.
  /// The game's first scene should be on its way before, since its pages are decoded while the window opens.
  void Run(engine::Engine& engine);

 private:
  void OpenWindow();
  void TakeEvents(engine::Engine& engine);
  void Show(engine::Engine& engine);

  engine::SettingsFile settings;
  FolderContent content;
  /// Before the log, so that a second copy of the game leaves the first one's log alone.
  FolderStorage storage;
  LogFile log;
  std::string title;
  /// Before the sound, which would otherwise start SDL on a thread of its own.
  std::unique_ptr<GlWindow::Video> video;
  std::optional<GlWindow> window;
  WindowGraphics graphics;
  SdlAudio audio;
  CurlHttp http;
  DesktopSystem system;
  ThreadPool workers;
  bool hasShownPicture = false;
};

}  // namespace platform
