#pragma once

#include <chrono>
#include <string_view>
#include <vector>

/// Adds a measurement to the bench. It has its own process, starts whatever engine it needs, and calls `Report` for its
/// figures.
///
///     MEASUREMENT(loading) { Report("location_load_ms", Milliseconds([] { ... })); }
#define MEASUREMENT(name)                                                                \
  static void Measure_##name();                                                          \
  [[maybe_unused]] static const bool added_##name = ::bench::Add(#name, Measure_##name); \
  static void Measure_##name()

namespace bench {

bool Add(std::string_view name, void (*measure)());
void Report(std::string_view figure, double value);

double Median(std::vector<double> values);

template <class Work>
double Milliseconds(Work&& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// The time that this thread has run for: none of its waiting, and none of what other threads do for it.
double ThreadMilliseconds();

template <class Work>
double CpuMilliseconds(Work&& work) {
  const double start = ThreadMilliseconds();
  work();
  return ThreadMilliseconds() - start;
}

/// How often this thread has called `operator new`.
size_t Allocations();

}  // namespace bench
