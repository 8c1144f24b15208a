#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

/// The feel of everything that scrolls: a position on a line that is pulled, flung, and springs back between two ends.
class Momentum {
 public:
  /// Where a pull to `wanted` gets: past an end it meets growing resistance, and never goes beyond `give`.
  static float Resist(float wanted, float low, float high, float give) {
    const float within = std::clamp(wanted, low, high), beyond = wanted - within;
    return give > 0 ? within + beyond * give / (std::abs(beyond) + give) : within;
  }

  /// Each frame of a drag: learns the speed.
  void Follow(float moved, float seconds) {
    if (seconds > 0) velocity += (moved / seconds - velocity) * (1 - std::exp(-kFollowRate * seconds));
  }

  /// Each frame after it: the next position.
  float Coast(float position, float low, float high, float seconds) {
    const float within = std::clamp(position, low, high);
    velocity *= std::exp(-(position == within ? kFriction : kBrake) * seconds);
    return within + (position - within) * std::exp(-kSpring * seconds) + velocity * seconds;
  }

  /// Units a second.
  float velocity = 0;

 private:
  // Rates of decay, each a second.
  static constexpr float kFollowRate = 25;
  static constexpr float kFriction = 3;
  static constexpr float kBrake = 35;
  static constexpr float kSpring = 14;
};

}  // namespace engine
