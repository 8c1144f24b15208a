/*
 * Reads the text of an effect into a Recipe of layers, and evaluates the sweeps and wobbles in
 * them. Recipe::Parse takes the settings first and the layers after them, because a layer's length
 * may depend on the loop. ReadLayer cuts a line into words at spaces, and smaller readers cut
 * those at =, /, > and x until Number checks each value. Mistakes are thrown without a place, and
 * ReadAt adds it.
 */
#include "bake/sound/recipe.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <map>

#include "bake/sound/samples.h"
#include "engine/base/error.h"

namespace bake {
namespace {

using engine::Require;

constexpr float kLongest = 30;  ///< Seconds.
constexpr float kLoopOverlap = 0.25f;

// Gives at least one part, and keeps empty ones: "a>>b" has three, and the empty one then fails in
// Number. The parts point into `text`, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (size_t start = 0, end = 0; end != text.npos; start = end + 1) {
    end = text.find(separator, start);
    parts.push_back(text.substr(start, end - start));
  }
  return parts;
}

// The whole word must be a number, so "5s" and the empty word fail. NaN fails too, as it compares
// false with both limits.
float Number(std::string_view word, float min, float max) {
  float value = 0;
  const auto [end, problem] = std::from_chars(word.begin(), word.end(), value);
  Require(problem == std::errc() && end == word.end() && value >= min && value <= max,
          fmt::format("\"{}\" is not a number from {} to {}", word, min, max));
  return value;
}

float Seconds(std::string_view word) { return Number(word, 0, kLongest); }
float Fraction(std::string_view word) { return Number(word, 0, 1); }
float Gain(std::string_view word) { return Number(word, 0, 10); }

/// Hertz, or a note such as A4, F#5 or Bb2.
float Frequency(std::string_view word) {
  // The position in this string is the number of semitones above C: 0 for C, 4 for E, 5 for F, 9
  // for A. Any other first letter means plain hertz.
  const size_t letter = word.empty() ? word.npos : std::string_view("C D EF G A B").find(word.front());
  if (letter == word.npos) return Number(word, 1, 20000);
  word.remove_prefix(1);
  const int accidental = word.starts_with('#') ? 1 : word.starts_with('b') ? -1 : 0;
  const float octave = Number(word.substr(accidental != 0), 0, 8);
  // Counted from A4, which is 440 Hz. F#5 is one octave up and (5 + 1 - 9) / 12 back, so 440 *
  // 2^0.75, about 740 Hz.
  return 440 * std::exp2(octave - 4 + (int(letter) + accidental - 9) / 12.0f);
}

// The result has at least one point, as Split never returns nothing. `point` sets the unit and the
// limits of the values.
Sweep ReadSweep(std::string_view word, float (*point)(std::string_view)) {
  Sweep sweep;
  for (const auto part : Split(word, '>')) sweep.points.push_back(point(part));
  return sweep;
}

// A slash separates sweeps that stand side by side, so "C4/E4>G4" is a steady C4 and a glide from
// E4 to G4.
std::vector<Sweep> ReadFrequencies(std::string_view word) {
  std::vector<Sweep> sweeps;
  for (const auto part : Split(word, '/')) sweeps.push_back(ReadSweep(part, Frequency));
  return sweeps;
}

Wobble ReadWobble(std::string_view word) {
  const auto parts = Split(word, 'x');
  Require(parts.size() == 2, fmt::format("\"{}\" is not a rate and a depth, such as 6x0.02", word));
  return {Number(parts[0], 0, 1000), Fraction(parts[1])};
}

void ReadWave(Layer& layer, std::string_view word) {
  static const std::map<std::string_view, Wave> kWaves{
      {"sine", Wave::Sine},   {"triangle", Wave::Triangle}, {"square", Wave::Square},   {"saw", Wave::Saw},
      {"pulse", Wave::Pulse}, {"noise", Wave::Noise},       {"crackle", Wave::Crackle}, {"wood", Wave::Wood},
      {"metal", Wave::Metal}, {"glass", Wave::Glass},       {"bell", Wave::Bell}};
  // The number counts from 0, as WriteMidi does, and a fraction is cut off: gm12.7 is program 12.
  if (word.starts_with("gm")) {
    layer.wave = Wave::Instrument;
    layer.program = int(Number(word.substr(2), 0, 127));
  } else {
    Require(kWaves.contains(word), fmt::format("there is no wave \"{}\"", word));
    layer.wave = kWaves.at(word);
  }
}

// Options may come in any order. If one is given twice the later value replaces the earlier.
void ReadOption(Layer& layer, std::string_view word) {
  const auto parts = Split(word, '=');
  Require(parts.size() == 2, fmt::format("\"{}\" is not an option, such as gain=0.5", word));
  const std::string_view name = parts[0], value = parts[1];
  // clang-format off
  if (name == "at") layer.at = Seconds(value);
  else if (name == "times") layer.times = int(Number(value, 1, 200));
  else if (name == "every") layer.every = ReadSweep(value, Seconds);
  else if (name == "gain") layer.gain = ReadSweep(value, Gain);
  else if (name == "vary") layer.vary = Fraction(value);
  else if (name == "env") layer.envelope = ReadSweep(value, Fraction);
  else if (name == "fade") layer.fade = Number(value, 0.0001f, kLongest);
  else if (name == "vibrato") layer.vibrato = ReadWobble(value);
  else if (name == "tremolo") layer.tremolo = ReadWobble(value);
  else if (name == "rough") layer.rough = Fraction(value);
  else if (name == "low") layer.low = ReadSweep(value, Frequency);
  else if (name == "high") layer.high = ReadSweep(value, Frequency);
  else if (name == "band") layer.bands = ReadFrequencies(value);
  else if (name == "q") layer.q = Number(value, 0.1f, 100);
  else throw engine::Error(fmt::format("there is no option \"{}\"", name));
  // clang-format on
}

// The wave, pitch and length are told apart by position alone, so they must come in that order,
// before the options: "sine A4>A5 0.5 gain=0.3".
Layer ReadLayer(const std::string& text, std::optional<float> loop) {
  auto words = Split(text, ' ');
  // Repeated spaces leave empty words, which would otherwise be taken for a missing value.
  std::erase(words, "");
  size_t next = 0;
  const auto take = [&](std::string_view what) {
    Require(next < words.size(), fmt::format("\"{}\" lacks {}", text, what));
    return words[next++];
  };

  Layer layer{.text = text};
  ReadWave(layer, take("a wave"));
  layer.notes = ReadFrequencies(layer.wave == Wave::Noise ? "1" : take("a pitch"));
  if (const auto length = take("a length"); length == "all") {
    // With a loop of 2 s the layer lasts 2.25 s at an even level and fades over the last 0.25 s.
    // The options are read later, so env= and fade= can still override this.
    Require(loop.has_value(), "only a loop has the length \"all\"");
    layer.length = *loop + kLoopOverlap;
    layer.fade = kLoopOverlap;
    layer.envelope = {{1}};
  } else {
    layer.length = Number(length, 0.001f, kLongest);
  }
  while (next < words.size()) ReadOption(layer, words[next++]);
  return layer;
}

/// Reports what `read` throws at the line of `data`.
template <class Read>
auto ReadAt(const engine::Data& data, Read read) {
  // Outside the try, so that an error from Text itself is not reported a second time.
  const std::string& text = data.Text();
  try {
    return read(text);
  } catch (const engine::Error& error) {
    data.Fail(error.what());
  }
}

/// The two points around `t`, and how far it is from the first to the second.
std::tuple<float, float, float> Around(const std::vector<float>& points, float t) {
  // `points` must not be empty, or size() - 1 would wrap around. With three points, t = 0.75 gives
  // place 1.5: points 1 and 2, halfway. At t = 1 the index is the last one, so the second point is
  // held back to it.
  const float place = std::clamp(t, 0.0f, 1.0f) * (points.size() - 1);
  const size_t index = size_t(place);
  return {points[index], points[std::min(index + 1, points.size() - 1)], place - index};
}

}  // namespace

// `900>400>600` at 0.75 is 500. A single point gives the same value throughout.
float Sweep::At(float t) const {
  const auto [from, to, part] = Around(points, t);
  return from + (to - from) * part;
}

// Halfway from 200 to 800 this gives 400, where At gives 500. The points must be above zero, which
// Frequency ensures.
float Sweep::PitchAt(float t) const {
  const auto [from, to, part] = Around(points, t);
  return from == to ? from : from * std::pow(to / from, part);
}

float Wobble::At(float seconds) const { return depth == 0 ? 0 : depth * std::sin(kTau * hertz * seconds); }

// Accepts a bare list of layers, or a map with that list under "play" and the settings beside it.
Recipe Recipe::Parse(const engine::Data& data) {
  Recipe recipe;
  if (data.IsMap()) {
    data.AllowOnly({"play", "level", "room", "loop"});
    if (const auto* level = data.Find("level")) {
      recipe.level = ReadAt(*level, [](auto& text) { return Number(text, -40, 6); });
    }
    if (const auto* room = data.Find("room")) recipe.room = ReadAt(*room, Fraction);
    if (const auto* loop = data.Find("loop")) recipe.loop = ReadAt(*loop, Seconds);
  }
  for (const engine::Data& line : (data.IsMap() ? data["play"] : data).Items()) {
    recipe.layers.push_back(ReadAt(line, [&](auto& text) { return ReadLayer(text, recipe.loop); }));
  }
  return recipe;
}

// Layers go in as they were written, so even a change of spacing changes the result. A missing
// loop is -1, which Seconds can't produce.
std::string Recipe::Text() const {
  std::string text = fmt::format("level {} room {} loop {}", level, room, loop.value_or(-1));
  for (const Layer& layer : layers) text += "\n" + layer.text;
  return text;
}

}  // namespace bake
