#pragma once

#include <array>
#include <atomic>
#include <memory>
#include <optional>
#include <span>

#include "engine/audio/recording.h"

namespace engine {

/// Sums the playing sounds for the device. `Mix` runs on the device's thread and the rest on the main one, and neither
/// ever waits for the other: a channel is handed to and fro by one atomic.
class Mixer {
 public:
  static constexpr int kChannels = 32;

  struct Controls {
    float gain = 1;
    float pitch = 1;
    bool loop = false;
    bool held = false;  ///< Faded out and standing still.
  };

  Mixer();
  ~Mixer();

  /// Returns the channel, which is the caller's until it lets go; nothing when all are busy.
  std::optional<int> Start(const std::shared_ptr<const Recording>& recording, double fromSeconds, Controls controls);
  void Set(int channel, Controls controls);
  /// Both let go of the channel: after a short fade, or when the sound has played to its end.
  void Cut(int channel);
  void RingOut(int channel);
  /// Frees the channels that were let go and have fallen silent.
  void Collect();

  /// Overwrites `samples`, left and right in turn.
  void Mix(std::span<float> samples);

 private:
  class Voice;

  struct Channel {
    /// While this is set the voice belongs to the device's thread.
    std::atomic<bool> sounding = false;
    std::unique_ptr<Voice> voice;
    bool claimed = false;

    std::atomic<float> gain, pitch;
    std::atomic<bool> loop, held, cut;
  };

  void Limit(std::span<float> samples);

  std::array<Channel, kChannels> channels;
  float limiterGain = 1;
};

}  // namespace engine
