#pragma once

#include "game/game_base.h"

namespace game {

/// A wait made of a span of game time, counted from its making, and a condition. A missing condition is false.
class TimedWait : public Wait {
 public:
  TimedWait(float seconds, Predicate predicate) : delayTime(seconds), predicate(std::move(predicate)) {}

  virtual bool keepWaiting() const = 0;
  void Reset() {}

  bool IsOver() const final { return !keepWaiting(); }
  bool await_ready() const { return IsOver(); }

 protected:
  ~TimedWait() = default;
  bool IsTimeLeft() const { return Time::Now() - startTime < delayTime; }

  float delayTime;
  double startTime = Time::Now();
  Predicate predicate;
};

/// While the condition holds, but no longer than the time.
class WaitForMinOfSecondsOrWhile final : public TimedWait {
 public:
  using TimedWait::TimedWait;
  bool keepWaiting() const override { return IsTimeLeft() && predicate(); }
};

/// For the time, and then for as long as the condition holds.
class WaitForMaxOfSecondsOrWhile final : public TimedWait {
 public:
  using TimedWait::TimedWait;
  bool keepWaiting() const override { return IsTimeLeft() || predicate(); }
};

}  // namespace game
