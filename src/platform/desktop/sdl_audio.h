#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>

#include "engine/ports/audio_output.h"

namespace platform {

/// The system's default sound device. It is opened on a thread of its own, since a sound server can take a good part
/// of a second to answer, and the first picture need not wait for it. Until it is open the mixer is not asked for
/// samples (the engine keeps the time of every sound itself); when there is none, a silent one takes its place.
class SdlAudio : public engine::AudioOutput {
 public:
  SdlAudio() = default;
  SdlAudio(const SdlAudio&) = delete;
  ~SdlAudio() override { SdlAudio::Stop(); }

  /// True at once: whether a device was found is told by `LogOutcome`.
  bool Start(Fill fill) override;
  void Stop() override;

  /// For each frame, on the main thread: logs how the opening went, once it has.
  void LogOutcome();

 private:
  void Open();

  Fill fill;
  bool hasSubsystem = false;
  /// Started by hand, outside SDL's count of subsystems.
  bool hasSilentDriver = false;
  uint32_t device = 0;
  std::string problem;
  std::atomic<bool> isOpened = false;
  bool isSilent = false;
  bool isLogged = false;
  std::thread opener;
};

}  // namespace platform
