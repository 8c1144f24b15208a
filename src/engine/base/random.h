#pragma once

#include <cstdint>

#include "engine/base/module.h"

namespace engine {

/// A generator that gives the same numbers for the same seed on every machine.
class Dice {
 public:
  explicit Dice(uint64_t seed) : state(seed) {}

  uint64_t Next();
  /// From `min` up to but not including `max`; `min` when there is nothing between them.
  int Range(int min, int max);
  float Range(float min, float max);

 private:
  uint64_t state;
};

/// The game's chance, seeded by the platform. What only decorates (particles) keeps `Dice` of its own, so that drawing
/// or not drawing cannot change a game.
class Random : public Module<Random> {
 public:
  explicit Random(uint64_t seed) : dice(seed) {}

  static uint64_t Next() { return Get().dice.Next(); }
  static int Range(int min, int max) { return Get().dice.Range(min, max); }
  static float Range(float min, float max) { return Get().dice.Range(min, max); }

 private:
  Dice dice;
};

}  // namespace engine
