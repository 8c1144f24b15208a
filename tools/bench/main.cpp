// Prints one "name value" line for each figure. With arguments, runs only the measurements so named.

#include <algorithm>
#include <cstdio>
#include <map>

#include "bench.h"
#include "engine/base/log.h"

namespace bench {
namespace {

std::map<std::string_view, void (*)()>& Measurements() {
  static std::map<std::string_view, void (*)()> all;
  return all;
}

}  // namespace

bool Add(std::string_view name, void (*measure)()) { return Measurements().emplace(name, measure).second; }

void Report(std::string_view figure, double value) {
  fmt::print("{} {:.{}f}\n", figure, value, value == std::floor(value) ? 0 : 2);
  std::fflush(stdout);
}

double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values.at(values.size() / 2);
}

}  // namespace bench

int main(int argc, char** argv) {
  const auto& all = bench::Measurements();
  const std::vector<std::string_view> wanted(argv + 1, argv + argc);
  if (!std::ranges::all_of(wanted, [&](std::string_view name) { return all.contains(name); })) {
    fmt::print(stderr, "Usage: bench [MEASUREMENT...]\n");
    for (const auto& [name, measure] : all) fmt::print(stderr, "  {}\n", name);
    return 2;
  }

  bool failed = false;
  engine::Log::SetSink([&](engine::LogLevel level, std::string_view message) {
    if (level != engine::LogLevel::Error) return;
    fmt::print(stderr, "{}\n", message);
    failed = true;
  });
  for (const auto& [name, measure] : all) {
    if (wanted.empty() || std::ranges::count(wanted, name)) engine::Guarded(measure);
  }
  return failed ? 1 : 0;
}
