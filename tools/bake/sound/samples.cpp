/*
 * Mixes, measures and shapes signals in place. Times become sample counts through Count, which
 * covers all channels, so offsets fall on whole frames. Normalize builds on Loudness and Peak, and
 * belongs after the steps that alter the level.
 */
#include "bake/sound/samples.h"

#include <algorithm>

#include "engine/base/error.h"

namespace bake {

// Both signals must have the same rate and channels, as samples are added one to one. `atSeconds`
// must not be negative.
void Signal::Add(const Signal& other, double atSeconds, float gain) {
  const size_t start = Count(atSeconds);
  samples.resize(std::max(samples.size(), start + other.samples.size()));
  for (size_t i = 0; i < other.samples.size(); ++i) samples[start + i] += gain * other.samples[i];
}

void Signal::Scale(float gain) {
  for (float& sample : samples) sample *= gain;
}

float Signal::Peak() const {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

float Signal::Loudness(double windowSeconds) const {
  Filter bassCut;
  bassCut.Tune(120, 0.5f, rate);
  const size_t window = Count(windowSeconds) / channels;
  std::vector<float> powers(samples.size() / channels);
  double sum = 0, loudest = 0;
  for (size_t i = 0; i < powers.size(); ++i) {
    // The mean of the first and last channel: left and right in stereo, the sample itself in mono.
    const float sample = bassCut.Run((samples[i * channels] + samples[(i + 1) * channels - 1]) / 2).high;
    sum += powers[i] = sample * sample;
    if (i >= window) sum -= powers[i - window];
    loudest = std::max(loudest, sum);
  }
  // A sound shorter than the window is still divided by all of it, so a steady second in a window
  // of three reads 4.8 dB lower.
  return float(std::sqrt(loudest / window));
}

void Signal::Normalize(float decibels, double windowSeconds) {
  // The encoder overshoots sharp peaks.
  constexpr float kHighestPeak = 0.7f;
  const float loudness = Loudness(windowSeconds);
  engine::Require(loudness > 1e-6f, "it makes no sound");
  // For -20 dB, loudness 0.05 and peak 0.5, the target asks for a gain of 2 but the peak allows
  // 1.4, so 1.4 is used.
  Scale(std::min(FromDecibels(decibels) / loudness, kHighestPeak / Peak()));
}

void Signal::Fold(double seconds) {
  const size_t length = Count(seconds);
  engine::Require(length > 0, "the loop has no length");
  // A tail longer than the loop wraps repeatedly: with length 100, sample 230 lands on 30.
  for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
  samples.resize(length);
}

void Signal::Trim() {
  const float floor = Peak() * FromDecibels(-50);
  size_t end = samples.size();
  while (end > 0 && std::abs(samples[end - 1]) <= floor) --end;

  const size_t fade = Count(0.02);
  // Completes the last frame, so 7 samples in stereo become 8.
  end += (channels - end % channels) % channels;
  samples.resize(end + fade);
  for (size_t i = 0; i < fade; ++i) samples[end + i] *= 1 - float(i + 1) / fade;
}

// Schroeder's reverberator: damped combs side by side, then all-pass filters in a row.
void Signal::Reverberate(float amount) {
  constexpr double kDecaySeconds = 1.1;
  samples.resize(samples.size() + Count(kDecaySeconds));
  Signal wet{rate, 1, std::vector<float>(samples.size())};

  for (const double seconds : {0.0297, 0.0331, 0.0371, 0.0411, 0.0437, 0.0479}) {
    std::vector<float> line(Count(seconds));
    // Loses 60 dB over the decay time: the first comb keeps about 0.83 per pass.
    const float feedback = FromDecibels(float(-60 * seconds / kDecaySeconds));
    float damped = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
      // Still holds the value from one delay ago, so it must be read before it is overwritten.
      float& echo = line[i % line.size()];
      wet.samples[i] += echo;
      damped += 0.55f * (echo - damped);
      echo = samples[i] + feedback * damped;
    }
  }
  for (const double seconds : {0.0113, 0.005, 0.0017}) {
    std::vector<float> line(Count(seconds));
    for (size_t i = 0; i < samples.size(); ++i) {
      float& stored = line[i % line.size()];
      const float fed = wet.samples[i] + 0.6f * stored;
      wet.samples[i] = stored - 0.6f * fed;
      stored = fed;
    }
  }
  Add(wet, 0, amount / 4);
}

}  // namespace bake
