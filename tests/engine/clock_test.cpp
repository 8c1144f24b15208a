// The local date and time, read once from the platform's clock.

#include "engine/script.h"
#include "support/stage.h"

namespace test {
namespace {

/// Moves on by `tick` seconds at every reading, and keeps local time `offset` seconds ahead of UTC.
class RunningCalendar : public Calendar {
 public:
  RunningCalendar(double start, double tick, int offset) : now(start), tick(tick), offset(offset) {}
  double UnixTime() const override { return std::exchange(now, now + tick); }
  int UtcOffsetAt(double /*unixTime*/) const override { return offset; }

 private:
  mutable double now;
  double tick;
  int offset;
};

TEST(LocalTime, ComesToTheMillisecondFromOneReadingOfTheClock) {
  struct Case {
    double utc;
    int offset;
    DateTime local;
  };
  const Case cases[] = {
      // A second reading, 0.6 s on, would fall in the next year.
      {946681199.7, 3600, {1999, 12, 31, 23, 59, 59, 700}},
      {1709208000.999, 0, {2024, 2, 29, 12, 0, 0, 999}},
      {1699975800.25, -3600, {2023, 11, 14, 14, 30, 0, 250}},
      {-0.5, -3600, {1969, 12, 31, 22, 59, 59, 500}},
  };
  for (const auto& [utc, offset, local] : cases) {
    RunningCalendar calendar(utc, 0.6, offset);
    const Time time(calendar);
    const DateTime read = Time::LocalTime();
    EXPECT_EQ(read, local) << fmt::format("{:.3f}: {}-{}-{} {}:{}:{}.{}", utc, read.year, read.month, read.day,
                                          read.hour, read.minute, read.second, read.millisecond);
  }
}

using HeadlessClock = Stage;

TEST_F(HeadlessClock, MovesOnWithTheFramesAlone) {
  machine.unixTime = 1699975800;
  EXPECT_EQ(Time::LocalTime(), (DateTime{2023, 11, 14, 15, 30, 0, 0}));
  EXPECT_EQ(Time::LocalTime().millisecond, 0);
  Step(3);
  EXPECT_EQ(Time::LocalTime(), (DateTime{2023, 11, 14, 15, 30, 0, 50}));
  Step(57);
  EXPECT_EQ(Time::LocalTime(), (DateTime{2023, 11, 14, 15, 30, 1, 0}));
}

}  // namespace
}  // namespace test
