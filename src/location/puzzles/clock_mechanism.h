#pragma once

#include "location/items/item_def_click.h"

namespace location {

/// A clock face that goes on by some minutes at each tap. Its hands are drawn pointing at twelve.
class ClockMechanism : public Behaviour {
 public:
  static void Describe(Type<ClockMechanism>& type);

  void RegisterOnClockClicked();
  /// Rounded down to a whole step.
  void SetTime(int hour, int minute);
  void ResetClock() { SetTime(initialHour, initialMinute); }
  void SetTimeBasedOnClickCount();
  /// Minutes past twelve o'clock, from 0 to 719.
  int GetCurrentTime() const;

  /// Without one, only scripts set the clock.
  Ref<ItemDefClick> clickDetector;
  Ref<Node> minuteArrow;
  Ref<Node> hourArrow;
  int initialHour = 0;
  int initialMinute = 0;
  /// Should divide 60.
  int minuteStep = 5;

 private:
  void OnFirstFrame() override;
  int ClicksPerHour() const { return 60 / minuteStep; }

  /// Taps since twelve o'clock.
  int clockClickCount = 0;
  /// A time that was set before the clock was first shown holds over the initial one.
  bool isTimeSet = false;
};

}  // namespace location
