/*
 * Turns the three hands to the device's local time on every frame, computing each angle afresh so
 * that no drift builds up.
 */
#include "story/05_school/clock_controller.h"

namespace story::school {

void ClockController::Describe(Type<ClockController>& type) {
  type.Required("hoursHand", &ClockController::hoursHand).Required("minutesHand", &ClockController::minutesHand);
  type.Required("secondsHand", &ClockController::secondsHand);
}
REGISTER_COMPONENT(ClockController);

void ClockController::OnFrame() {
  const DateTime now = Time::LocalTime();
  // The milliseconds make the second hand sweep instead of tick.
  const float s = float(now.second) + float(now.millisecond) / 1000;
  const float minutes = float(now.minute) + s / 60;
  secondsHand->SetLocalAngle(-DEGREES_PER_SECOND * s);
  minutesHand->SetLocalAngle(-DEGREES_PER_MINUTE * minutes);
  // At 15:30 the hour is 15 % 12 = 3, and 3.5 * 30 gives an angle of -105.
  hoursHand->SetLocalAngle(-DEGREES_PER_HOUR * (float(now.hour % 12) + minutes / 60));
}

}  // namespace story::school
