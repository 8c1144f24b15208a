#pragma once

#include <functional>
#include <span>

namespace engine {

/// A sound device, which asks for samples on a thread of its own.
class AudioOutput {
 public:
  static constexpr int kSampleRate = 44100;
  /// Overwrites the buffer with left and right samples in turn, each -1 to 1.
  using Fill = std::function<void(std::span<float>)>;

  virtual ~AudioOutput() = default;

  /// False when there is no device to play on.
  virtual bool Start(Fill fill) = 0;
  /// When this returns, `fill` is not running and will not run again.
  virtual void Stop() = 0;
};

}  // namespace engine
