#pragma once

#include "engine/base/random.h"
#include "playtest/hands.h"

namespace playtest {

/// Random taps, drags, swipes, shakes, pauses and window resizes.
class Monkey {
 public:
  Monkey(Device& device, Hands& hands) : device(device), hands(hands), dice(device.options.seed) {}

  /// Shares the run's events out over about that many chances.
  void Plan(int chances);
  /// Takes some of its chances; true when it did.
  bool MayPlay();
  /// Uses up the events that are left; true when there were any.
  bool Finish();

 private:
  void Play(int events);
  void Act();
  Vec2 AnyPoint();

  Device& device;
  Hands& hands;
  engine::Dice dice;
  int eventsLeft = 0;
  int spell = 1;
};

}  // namespace playtest
