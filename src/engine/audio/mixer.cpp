#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/ports/audio_output.h"

namespace engine {
namespace {

/// A gain takes 15 ms from 0 to 1, so that no change of it clicks.
constexpr float kGainStep = 1 / (0.015f * AudioOutput::kSampleRate);
constexpr float kCeiling = 0.98f;
constexpr float kLimiterRecovery = 1 / (0.2f * AudioOutput::kSampleRate);

/// The Catmull-Rom curve between `b` and `c`.
float Interpolate(float a, float b, float c, float d, float t) {
  return b + 0.5f * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)));
}

}  // namespace

/// A recording on its way through the decoder and the resampler.
class Mixer::Voice {
 public:
  Voice(const std::shared_ptr<const Recording>& recording, double fromSeconds, float startGain)
      : decoder(recording), speed(double(recording->sampleRate) / AudioOutput::kSampleRate), gain(startGain) {
    if (fromSeconds > 0) decoder.Seek(int64_t(fromSeconds * recording->sampleRate));
  }

  /// False once the recording has ended.
  bool AddTo(std::span<float> samples, const Controls& controls) {
    const float target = controls.held ? 0 : controls.gain;
    for (size_t i = 0; i + 1 < samples.size(); i += 2) {
      if (controls.held && IsSilent()) break;
      for (; fraction >= 1; fraction -= 1) {
        if (!Pull(controls.loop)) return false;
      }
      gain += std::clamp(target - gain, -kGainStep, kGainStep);
      const auto& [a, b, c, d] = window;
      samples[i] += gain * Interpolate(a.left, b.left, c.left, d.left, float(fraction));
      samples[i + 1] += gain * Interpolate(a.right, b.right, c.right, d.right, float(fraction));
      fraction += speed * controls.pitch;
    }
    return true;
  }

  bool IsSilent() const { return gain == 0; }

 private:
  /// Moves the window on by one frame of the recording.
  bool Pull(bool loop) {
    if (next == decoded) {
      next = 0;
      decoded = decoder.Read(buffer);
      if (decoded == 0 && loop) {
        decoder.Seek(0);
        decoded = decoder.Read(buffer);
      }
      if (decoded == 0) return false;
    }
    window = {window[1], window[2], window[3], buffer[next++]};
    return true;
  }

  Decoder decoder;
  std::array<StereoFrame, 512> buffer;
  size_t decoded = 0, next = 0;
  std::array<StereoFrame, 4> window;
  double fraction = 1;  ///< How far the output is past `window[1]`, in frames of the recording.
  double speed;
  float gain;
};

Mixer::Mixer() = default;
Mixer::~Mixer() = default;

std::optional<int> Mixer::Start(const std::shared_ptr<const Recording>& recording, double fromSeconds,
                                Controls controls) {
  const auto free = std::ranges::find_if(channels, [](const Channel& channel) { return !channel.voice; });
  if (free == channels.end()) return {};
  const int index = int(free - channels.begin());

  // An effect keeps its attack. Whatever may begin in the middle of a wave is faded in.
  const bool keepAttack = fromSeconds == 0 && !controls.loop && !controls.held;
  free->voice = std::make_unique<Voice>(recording, fromSeconds, keepAttack ? controls.gain : 0);
  free->claimed = true;
  free->cut = false;
  Set(index, controls);
  free->sounding = true;
  return index;
}

void Mixer::Set(int index, Controls controls) {
  Channel& channel = channels.at(index);
  channel.gain = controls.gain;
  channel.pitch = controls.pitch;
  channel.loop = controls.loop;
  channel.held = controls.held;
}

void Mixer::Cut(int index) {
  channels.at(index).cut = true;
  channels.at(index).claimed = false;
}

void Mixer::RingOut(int index) {
  Channel& channel = channels.at(index);
  channel.loop = false;
  channel.held = false;
  channel.claimed = false;
}

void Mixer::Collect() {
  for (Channel& channel : channels) {
    if (!channel.claimed && !channel.sounding) channel.voice.reset();
  }
}

void Mixer::Mix(std::span<float> samples) {
  std::ranges::fill(samples, 0.0f);
  for (Channel& channel : channels) {
    if (!channel.sounding) continue;
    const bool cut = channel.cut;
    const bool hasMore =
        channel.voice->AddTo(samples, {channel.gain, channel.pitch, channel.loop, channel.held || cut});
    if (!hasMore || (cut && channel.voice->IsSilent())) channel.sounding = false;
  }
  Limit(samples);
}

/// Turns a pile of sounds down rather than let it clip.
void Mixer::Limit(std::span<float> samples) {
  for (size_t i = 0; i + 1 < samples.size(); i += 2) {
    const float peak = std::max(std::abs(samples[i]), std::abs(samples[i + 1]));
    limiterGain += (1 - limiterGain) * kLimiterRecovery;
    if (peak * limiterGain > kCeiling) limiterGain = kCeiling / peak;
    samples[i] *= limiterGain;
    samples[i + 1] *= limiterGain;
  }
}

}  // namespace engine
