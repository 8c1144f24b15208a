/*
 * Keeps the time as a count of steps since twelve and draws both hands from it. Taps and SetTime
 * change the count and then turn the hands. With steps of 5 minutes an hour is 12 taps and a full
 * round is 144.
 */
#include "location/puzzles/clock_mechanism.h"

namespace location {
namespace {

constexpr int kHoursOnFace = 12;

}  // namespace

void ClockMechanism::Describe(Type<ClockMechanism>& type) {
  using Self = ClockMechanism;
  type.Required("minuteArrow", &Self::minuteArrow).Required("hourArrow", &Self::hourArrow);
  type.Field("clickDetector", &Self::clickDetector).Field("minuteStep", &Self::minuteStep);
  type.Field("initialHour", &Self::initialHour).Field("initialMinute", &Self::initialMinute);
  type.Handler("ResetClock", &Self::ResetClock).Handler("RegisterOnClockClicked", &Self::RegisterOnClockClicked);
  type.Check([](Self& self) {
    // Above 60, ClicksPerHour would be 0 and the divisions by it would fail.
    Require(self.minuteStep >= 1 && self.minuteStep <= 60, "a step is from 1 to 60 minutes");
    Require(self.initialHour >= 0 && self.initialMinute >= 0, "it cannot start at a negative time");
  });
}
REGISTER_COMPONENT(ClockMechanism);

void ClockMechanism::OnFirstFrame() {
  if (clickDetector) clickDetector->OnActionFinishedCallback.Add(this, &ClockMechanism::RegisterOnClockClicked);
  if (!isTimeSet) ResetClock();
}

void ClockMechanism::RegisterOnClockClicked() {
  clockClickCount = (clockClickCount + 1) % (ClicksPerHour() * kHoursOnFace);
  SetTimeBasedOnClickCount();
}

void ClockMechanism::SetTime(int hour, int minute) {
  isTimeSet = true;
  // At a step of 5, 3:17 gives 17 / 5 + 12 * 3 = 39, which reads back as 195 minutes, or 3:15.
  // Hours past twelve are not wrapped until the next tap or GetCurrentTime.
  clockClickCount = minute / minuteStep + ClicksPerHour() * hour;
  SetTimeBasedOnClickCount();
}

void ClockMechanism::SetTimeBasedOnClickCount() {
  const float turned = 360.0f / static_cast<float>(ClicksPerHour()) * static_cast<float>(clockClickCount);
  minuteArrow->SetAngle(clockClickCount % ClicksPerHour() == 0 ? 0 : -turned);
  hourArrow->SetAngle(-turned / kHoursOnFace);
}

int ClockMechanism::GetCurrentTime() const { return clockClickCount * minuteStep % (60 * kHoursOnFace); }

}  // namespace location
