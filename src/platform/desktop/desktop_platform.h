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
#include "platform/gl/gl_graphics.h"
#include "platform/gl/gl_window.h"
#include "platform/gl/kept_window.h"

namespace platform {

/// A Linux desktop: a window, the user's folders, the sound card and the web. Whatever keeps the game from starting is
/// thrown as a sentence for the player.
class DesktopPlatform {
 public:
  /// Logged once, when the window first shows more than its background.
  static constexpr std::string_view kFirstPictureLine = "The first picture is up";

  DesktopPlatform(const CommandLine& commandLine, const std::string& title);

  engine::Platform Ports();
  const std::filesystem::path& LogFolder() const { return log.Folder(); }

  /// Runs frames until the window is closed or the game asks to quit, and then ends the game in good order.
  void Run(engine::Engine& engine);

 private:
  void TakeEvents(engine::Engine& engine);
  void Show(engine::Engine& engine);

  engine::SettingsFile settings;
  FolderContent content;
  /// Before the log, so that a second copy of the game leaves the first one's log alone.
  FolderStorage storage;
  LogFile log;
  GlWindow window;
  KeptWindow graphics;
  SdlAudio audio;
  CurlHttp http;
  DesktopSystem system;
  ThreadPool workers;
  bool hasShownPicture = false;
};

}  // namespace platform
