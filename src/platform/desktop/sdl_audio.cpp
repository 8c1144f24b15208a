#include "platform/desktop/sdl_audio.h"

#include <SDL.h>

#include "engine/base/log.h"

namespace platform {
namespace {

/// 23 ms: soon enough after a tap, and long enough for a busy machine.
constexpr Uint16 kBufferFrames = 1024;

bool NoDevice() {
  engine::Log::Info("Playing without sound: {}", SDL_GetError());
  return false;
}

}  // namespace

bool SdlAudio::Start(Fill newFill) {
  Stop();
  hasSubsystem = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (!hasSubsystem) return NoDevice();
  fill = std::move(newFill);

  SDL_AudioSpec wanted{.freq = kSampleRate, .format = AUDIO_F32SYS, .channels = 2, .samples = kBufferFrames};
  wanted.userdata = &fill;
  wanted.callback = [](void* fill, Uint8* bytes, int size) {
    (*static_cast<Fill*>(fill))({reinterpret_cast<float*>(bytes), size / sizeof(float)});
  };
  // No change is allowed, so SDL converts to whatever the device takes.
  device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  // The subsystem stays until `Stop`: ending it takes a tenth of a second, which the first picture would wait for.
  if (device == 0) return NoDevice();
  SDL_PauseAudioDevice(device, 0);
  return true;
}

void SdlAudio::Stop() {
  if (device != 0) SDL_CloseAudioDevice(std::exchange(device, 0));
  if (std::exchange(hasSubsystem, false)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace platform
