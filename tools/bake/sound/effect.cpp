#include "bake/sound/effect.h"

#include <algorithm>
#include <utility>

#include "bake/sound/midi.h"

namespace bake {
namespace {

constexpr int kRate = 44100;
/// Of the loudest tenth of a second, in dB.
constexpr float kLoudness = -17;
/// A stroke without an envelope falls by e to this power, some 45 dB, over its length.
constexpr float kDecay = 5.2f;

/// One way in which a struck thing rings. The higher ones die sooner: `damping` is on top of the stroke's own decay.
struct Mode {
  float ratio, gain, damping;
};
constexpr Mode kWood[]{{1, 1, 0}, {1.58f, 0.6f, 3}, {2.57f, 0.5f, 6}, {4.1f, 0.3f, 12}, {6.3f, 0.2f, 20}};
constexpr Mode kMetal[]{{1, 1, 0},        {1.47f, 0.7f, 1}, {2.09f, 0.8f, 1},  {2.56f, 0.6f, 2},
                        {3.39f, 0.5f, 4}, {4.83f, 0.4f, 6}, {6.71f, 0.3f, 10}, {9.2f, 0.2f, 16}};
constexpr Mode kGlass[]{{1, 1, 0}, {1.004f, 0.4f, 0}, {2.32f, 0.5f, 3}, {4.25f, 0.25f, 8}, {6.63f, 0.1f, 14}};
constexpr Mode kBell[]{{1, 1, 0}, {2, 0.35f, 2}, {3.01f, 0.15f, 5}, {4.18f, 0.15f, 10}, {5.43f, 0.08f, 18}};

/// `cycles` counts from the start, `step` is the cycles per sample, and `t` runs from 0 to 1 over the stroke.
float Ring(std::span<const Mode> modes, double cycles, float step, float t) {
  float sum = 0;
  for (const Mode& mode : modes) {
    if (mode.ratio * step > 0.45f) break;
    const double turns = cycles * mode.ratio;
    sum += mode.gain * std::exp(-mode.damping * t) * std::sin(kTau * float(turns - std::floor(turns)));
  }
  return sum;
}

float Oscillate(Wave wave, double cycles, float step, float t, Noise& noise) {
  const float phase = float(cycles - std::floor(cycles));
  // clang-format off
  switch (wave) {
    case Wave::Sine: return std::sin(kTau * phase);
    case Wave::Triangle: return std::asin(std::sin(kTau * phase));
    case Wave::Square: return Saw(phase, step) - Saw(std::fmod(phase + 0.5f, 1.0f), step);
    case Wave::Saw: return Saw(phase, step);
    case Wave::Pulse: return std::max(0.0f, 1 - std::abs(phase / step - 1)) - step;
    case Wave::Noise: return noise.Next();
    case Wave::Crackle: return std::abs(noise.Next()) < step ? noise.Next() : 0;
    case Wave::Wood: return Ring(kWood, cycles, step, t);
    case Wave::Metal: return Ring(kMetal, cycles, step, t);
    case Wave::Glass: return Ring(kGlass, cycles, step, t);
    case Wave::Bell: return Ring(kBell, cycles, step, t);
    case Wave::Instrument: break;
  }
  // clang-format on
  return 0;
}

bool IsNoisy(Wave wave) { return wave == Wave::Noise || wave == Wave::Crackle; }

void ApplyFilter(Signal& signal, const Sweep& hertz, float q, float Filter::Outputs::* output) {
  Filter filter;
  for (size_t i = 0; i < signal.samples.size(); ++i) {
    if (i % 16 == 0) filter.Tune(hertz.PitchAt(float(i) / signal.samples.size()), q, signal.rate);
    signal.samples[i] = filter.Run(signal.samples[i]).*output;
  }
}

void ApplyFilters(Signal& signal, const Layer& layer) {
  if (!layer.bands.empty()) {
    const Signal dry = std::exchange(signal, {kRate});
    for (const Sweep& hertz : layer.bands) {
      Signal band = dry;
      ApplyFilter(band, hertz, layer.q, &Filter::Outputs::band);
      signal.Add(band, 0, 1);
    }
  }
  if (layer.low) ApplyFilter(signal, layer.low, 0.7f, &Filter::Outputs::low);
  if (layer.high) ApplyFilter(signal, layer.high, 0.7f, &Filter::Outputs::high);
}

void ApplyEnvelope(Signal& signal, const Layer& layer) {
  for (size_t i = 0; i < signal.samples.size(); ++i) {
    const float seconds = float(i) / kRate, t = seconds / layer.length;
    const float edge = std::clamp(std::min(seconds, layer.length - seconds) / layer.fade, 0.0f, 1.0f);
    // Where a loop overlaps itself, tones add up by their height and noises by their power.
    const float fade = IsNoisy(layer.wave) ? std::sin(edge * kTau / 4) : edge;
    const float shape = layer.envelope ? layer.envelope.At(t) : std::exp(-kDecay * t);
    signal.samples[i] *= fade * shape * (1 + layer.tremolo.At(seconds));
  }
}

Signal Strike(const Layer& layer, const Sweep& pitch, float detune, Noise& noise) {
  constexpr size_t kRoughEvery = kRate / 60;
  Signal stroke{kRate};
  stroke.samples.resize(stroke.Count(layer.length));
  double cycles = 0;
  float rough = 0, roughAim = 0;
  for (size_t i = 0; i < stroke.samples.size(); ++i) {
    const float seconds = float(i) / kRate, t = seconds / layer.length;
    if (i % kRoughEvery == 0) roughAim = layer.rough * noise.Next();
    rough += (roughAim - rough) * 4 / kRoughEvery;
    const float step = pitch.PitchAt(t) * detune * (1 + layer.vibrato.At(seconds)) * (1 + rough) / kRate;
    stroke.samples[i] = Oscillate(layer.wave, cycles, std::max(step, 1e-6f), t, noise);
    if (layer.wave == Wave::Noise) stroke.samples[i] *= (1 + rough) * (1 + rough);
    cycles += step;
  }
  ApplyFilters(stroke, layer);
  ApplyEnvelope(stroke, layer);
  return stroke;
}

Signal PlayNotes(const Layer& layer, std::span<const Note> notes) {
  const Signal stereo = RenderMidi(WriteMidi(layer.program, notes), kRate);
  Signal mono{kRate};
  for (size_t i = 0; i + 1 < stereo.samples.size(); i += 2) {
    mono.samples.push_back(stereo.samples[i] + stereo.samples[i + 1]);
  }
  mono.Trim();
  ApplyFilters(mono, layer);
  return mono;
}

void AddLayer(Signal& mix, const Layer& layer) {
  // Every wave is brought to the same peak, so that gains mean the same for all.
  const auto add = [&](const Signal& sound, double at, float gain) {
    if (const float peak = sound.Peak(); peak > 0) mix.Add(sound, at, gain / peak);
  };
  Noise noise(layer.text);
  std::vector<Note> notes;
  const float loudest = std::ranges::max(layer.gain.points);
  const size_t strokes = layer.notes.size() * layer.times;
  double at = layer.at;
  for (size_t i = 0; i < strokes && loudest > 0; ++i) {
    const Sweep& pitch = layer.notes[i % layer.notes.size()];
    const float t = strokes > 1 ? float(i) / (strokes - 1) : 0;
    const float gain = layer.gain.At(t) * (1 - layer.vary * std::abs(noise.Next()));
    if (layer.wave == Wave::Instrument) {
      const int key = std::clamp<int>(std::lround(69 + 12 * std::log2(pitch.At(0) / 440)), 0, 127);
      notes.push_back({at, layer.length, key, int(105 * std::sqrt(gain / loudest))});
    } else {
      add(Strike(layer, pitch, std::exp2(layer.vary * noise.Next()), noise), at, gain);
    }
    at += layer.every.At(t) * (1 + layer.vary * noise.Next());
  }
  if (!notes.empty()) add(PlayNotes(layer, notes), 0, loudest);
}

}  // namespace

Signal RenderEffect(const Recipe& recipe) {
  Signal mix{kRate};
  for (const Layer& layer : recipe.layers) AddLayer(mix, layer);
  if (recipe.room > 0) mix.Reverberate(recipe.room);
  if (recipe.loop) {
    mix.Fold(*recipe.loop);
  } else {
    mix.Trim();
  }
  // A click reaches the ceiling long before the loudness, so the level comes after and turns that down too.
  mix.Normalize(kLoudness + std::max(recipe.level, 0.0f), 0.1);
  mix.Scale(FromDecibels(std::min(recipe.level, 0.0f)));
  return mix;
}

}  // namespace bake
