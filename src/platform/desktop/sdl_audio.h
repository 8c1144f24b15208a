#pragma once

#include <cstdint>

#include "engine/ports/audio_output.h"

namespace platform {

/// The system's default sound device.
class SdlAudio : public engine::AudioOutput {
 public:
  SdlAudio() = default;
  SdlAudio(const SdlAudio&) = delete;
  ~SdlAudio() override { SdlAudio::Stop(); }

  bool Start(Fill fill) override;
  void Stop() override;

 private:
  Fill fill;
  bool hasSubsystem = false;
  uint32_t device = 0;
};

}  // namespace platform
