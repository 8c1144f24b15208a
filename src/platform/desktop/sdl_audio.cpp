#include "platform/desktop/sdl_audio.h"

#include <SDL.h>

#include "engine/base/log.h"

namespace platform {
namespace {

/// 23 ms: soon enough after a tap, and long enough for a busy machine.
constexpr Uint16 kBufferFrames = 1024;

}  // namespace

bool SdlAudio::Start(Fill newFill) {
  Stop();
  fill = std::move(newFill);
  isOpened = isLogged = isSilent = false;
  opener = std::thread([this] { Open(); });
  return true;
}

void SdlAudio::Open() {
  SDL_AudioSpec wanted{.freq = kSampleRate, .format = AUDIO_F32SYS, .channels = 2, .samples = kBufferFrames};
  wanted.userdata = &fill;
  wanted.callback = [](void* fill, Uint8* bytes, int size) {
    (*static_cast<Fill*>(fill))({reinterpret_cast<float*>(bytes), size / sizeof(float)});
  };
  hasSubsystem = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  // No change is allowed, so SDL converts to whatever the device takes.
  if (hasSubsystem) device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (device == 0) {
    problem = SDL_GetError();
    isSilent = true;
    // SDL's silent device asks for samples at the pace of a real one, so that the mixer lets go of what has played.
    if (std::exchange(hasSubsystem, false)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    hasSilentDriver = SDL_AudioInit("dummy") == 0;
    if (hasSilentDriver) device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  }
  // The subsystem stays until `Stop`: ending it takes a tenth of a second.
  if (device != 0) SDL_PauseAudioDevice(device, 0);
  // SDL keeps its error text for each thread, and frees it by itself only for threads that it made.
  SDL_TLSCleanup();
  isOpened = true;
}

void SdlAudio::LogOutcome() {
  if (isLogged || !isOpened) return;
  isLogged = true;
  if (isSilent) engine::Log::Info("Playing without sound: {}", problem);
}

void SdlAudio::Stop() {
  if (opener.joinable()) opener.join();
  if (device != 0) SDL_CloseAudioDevice(std::exchange(device, 0));
  if (std::exchange(hasSubsystem, false)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  if (std::exchange(hasSilentDriver, false)) SDL_AudioQuit();
}

}  // namespace platform
