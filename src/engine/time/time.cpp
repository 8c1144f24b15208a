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
  constexpr int kDay = 24 * 3600;
  const double local = UnixTime() + Get().calendar.UtcOffset();
  const double days = std::floor(local / kDay);
  const int second = static_cast<int>(local - days * kDay);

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
          .second = second % 60};
}

}  // namespace engine
