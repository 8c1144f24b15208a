#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/data/data.h"

// The language of effects. content/FORMAT.md describes it.

namespace bake {

/// Values at even steps from the start, 0, to the end, 1: `900>400>600`.
struct Sweep {
  std::vector<float> points;

  explicit operator bool() const { return !points.empty(); }
  float At(float t) const;
  /// Glides by equal ratios, as frequencies should.
  float PitchAt(float t) const;
};

/// A regular swing: `6x0.02`.
struct Wobble {
  float hertz = 0, depth = 0;

  float At(float seconds) const;
};

enum class Wave { Sine, Triangle, Square, Saw, Pulse, Noise, Crackle, Wood, Metal, Glass, Bell, Instrument };

/// One line of a recipe: a sound, struck once for each of its notes, `times` over.
struct Layer {
  std::string text;
  Wave wave = Wave::Sine;
  int program = 0;  ///< Of an `Instrument`.
  std::vector<Sweep> notes;
  float length = 0;  ///< Of one stroke, in seconds.

  float at = 0;
  int times = 1;
  Sweep every{{0}};  ///< Over the strokes, as is `gain`.
  Sweep gain{{1}};
  float vary = 0;

  Sweep envelope;  ///< Without one the stroke dies away.
  float fade = 0.002f;
  Wobble vibrato, tremolo;
  float rough = 0;

  Sweep low, high;
  std::vector<Sweep> bands;
  float q = 2;
};

struct Recipe {
  std::vector<Layer> layers;
  float level = 0;  ///< dB.
  float room = 0;
  std::optional<float> loop;  ///< Seconds.

  /// Throws a `ContentError` at the line of a mistake.
  static Recipe Parse(const engine::Data& data);
  /// Everything that the sound depends on.
  std::string Text() const;
};

}  // namespace bake
