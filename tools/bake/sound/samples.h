#pragma once

#include <cmath>
#include <numbers>
#include <random>
#include <string>
#include <vector>

namespace bake {

inline constexpr float kTau = 2 * std::numbers::pi_v<float>;

/// Samples of a sound in the making, the channels in turn.
struct Signal {
  int rate = 44100;
  int channels = 1;
  std::vector<float> samples;

  /// How many samples that time takes, of all channels together.
  size_t Count(double seconds) const { return size_t(std::lround(seconds * rate)) * channels; }

  /// Grows as needed.
  void Add(const Signal& other, double atSeconds, float gain);
  void Scale(float gain);
  float Peak() const;
  /// The RMS of the loudest stretch of that length, with the deep bass discounted as the ear discounts it.
  float Loudness(double windowSeconds) const;
  /// Scales to that loudness in dB, or as near as it gets with room left above the peak.
  void Normalize(float decibels, double windowSeconds);

  /// Makes a loop of exactly that length: what rings on past the end is laid over the start.
  void Fold(double seconds);
  /// Cuts off the inaudible end.
  void Trim();
  /// Mixes in the echoes of a small room. Mono only.
  void Reverberate(float amount);
};

inline float FromDecibels(float decibels) { return std::pow(10.0f, decibels / 20); }

/// `quality` is the encoder's, 0 to 1.
std::string EncodeVorbis(const Signal& signal, float quality);

/// A state-variable filter, which stays stable while its frequency sweeps.
class Filter {
 public:
  struct Outputs {
    float low, band, high;
  };

  void Tune(float hertz, float q, int rate) {
    g = std::tan(kTau / 2 * std::min(hertz / rate, 0.45f));
    k = 1 / q;
    a = 1 / (1 + g * (g + k));
  }

  /// `band` passes its own frequency unchanged.
  Outputs Run(float in) {
    const float band = a * (state1 + g * (in - state2));
    const float low = state2 + g * band;
    state1 = 2 * band - state1;
    state2 = 2 * low - state2;
    return {low, k * band, in - k * band - low};
  }

 private:
  float g = 0, k = 1, a = 1, state1 = 0, state2 = 0;
};

/// Numbers from -1 to 1, the same for the same text on every machine.
class Noise {
 public:
  explicit Noise(const std::string& text) {
    std::seed_seq seed(text.begin(), text.end());
    generator.seed(seed);
  }
  float Next() { return 2.0f * float(generator()) / float(std::minstd_rand::max()) - 1; }

 private:
  std::minstd_rand generator;
};

/// A falling ramp over `phase` 0 to 1, with its jump rounded off against aliasing. `step` is the phase per sample.
inline float Saw(float phase, float step) {
  const float naive = 1 - 2 * phase;
  if (phase < step) return naive - (1 - phase / step) * (1 - phase / step);
  if (phase > 1 - step) return naive + (1 + (phase - 1) / step) * (1 + (phase - 1) / step);
  return naive;
}

}  // namespace bake
