#include "engine/time/time.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Time::Advance(double seconds) {
  ++frame;
  realNow += seconds;
  realDelta = static_cast<float>(seconds);
  const double step = std::min<double>(seconds, kLongestFrame) * scale;
  now += step;
  delta = static_cast<float>(step);
}

DateTime Time::LocalTime() {
  constexpr int64_t kDay = 24 * 3600 * 1000;
  const double utc = UnixTime();
  // Whole milliseconds, forgiving the last bits of a double that counts seconds since 1970.
  const auto local = static_cast<int64_t>(std::floor((utc + Get().calendar.UtcOffsetAt(utc)) * 1000 + 1e-3));
  const int64_t days = local >= 0 ? local / kDay : (local + 1) / kDay - 1;
  const auto ofDay = static_cast<int>(local - days * kDay);
  const int second = ofDay / 1000;

  // Counted from 1 March of the year 0, in eras of 400 years, so that the leap day comes last.
  const int sinceZero = static_cast<int>(days) + 719468;
  const int era = sinceZero / 146097, dayOfEra = sinceZero % 146097;
  const int yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const int dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const int sinceMarch = (5 * dayOfYear + 2) / 153;
  const int month = (sinceMarch + 2) % 12 + 1;
  return {.year = era * 400 + yearOfEra + (month <= 2),
          .month = month,
          .day = dayOfYear - (153 * sinceMarch + 2) / 5 + 1,
          .hour = second / 3600,
          .minute = second / 60 % 60,
          .second = second % 60,
          .millisecond = ofDay % 1000};
}

}  // namespace engine
