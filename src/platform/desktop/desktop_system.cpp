/*
 * Answers the engine's questions about time and language from the system's clock and environment,
 * opens links through `xdg-open`, and keeps the wishes that the frame loop reads. Started openers
 * are remembered by process id and collected when a later link is opened.
 */
#include "platform/desktop/desktop_system.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

namespace platform {
namespace {

bool IsWebLink(std::string_view url) {
  const bool hasBlanks = std::ranges::any_of(url, [](unsigned char c) { return c <= ' ' || c == 0x7f; });
  return (url.starts_with("http://") || url.starts_with("https://")) && !hasBlanks;
}

}  // namespace

double DesktopSystem::UnixTime() const {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

int DesktopSystem::UtcOffsetAt(double unixTime) const {
  // A plain cast would round times before 1970 towards zero; with `floor`, -0.5 becomes -1.
  const auto moment = static_cast<std::time_t>(std::floor(unixTime));
  std::tm local{};
  return localtime_r(&moment, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

// The first variable that is not empty decides, even if it is of no use. `de_AT.UTF-8` gives `de`,
// while `C` has no small letters and `nds_DE` has three, so both end in `en`.
std::string DesktopSystem::Language() const {
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (!value || !*value) continue;
    const std::string_view locale = value;
    const std::string_view code = locale.substr(0, locale.find_first_not_of("abcdefghijklmnopqrstuvwxyz"));
    if (code.size() == 2) return std::string(code);
    break;
  }
  return "en";
}

bool DesktopSystem::OpenLink(std::string_view url) {
  if (!IsWebLink(url)) return false;
  // With `WNOHANG`, 0 means that the opener still runs. Its own id or an error means that there is
  // nothing left to wait for, and collecting it leaves no zombie process.
  std::erase_if(openers, [](pid_t opener) { return waitpid(opener, nullptr, WNOHANG) != 0; });

  // The browser may outlive the game, so it must not inherit the hold on the data folder.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
  std::string program = "xdg-open", link(url);
  char* const arguments[] = {program.data(), link.data(), nullptr};
  pid_t opener = 0;
  // True tells only that the opener was started, not that a page appeared.
  const bool started = posix_spawnp(&opener, program.c_str(), &actions, nullptr, arguments, environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  if (started) openers.push_back(opener);
  return started;
}

void DesktopSystem::KeepScreenAwake(bool keepAwake) { keepAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }

void DesktopSystem::SetTargetFrameRate(int framesPerSecond) {
  // `DesktopPlatform::Run` divides by this rate, so it must stay above zero; 0 or less brings back
  // 60.
  frameRate = framesPerSecond > 0 ? framesPerSecond : kUsualFrameRate;
}

}  // namespace platform
