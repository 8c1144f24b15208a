// Prints one "name value" line for each figure. With arguments, runs only the measurements so named.

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <map>

#include "bench.h"
#include "engine/base/log.h"

namespace bench {
namespace {

// Filled by static initializers in several source files, whose order is not fixed, so the map is
// created at the first call. Its keys are views and need text that lasts, such as the macro's
// literals.
std::map<std::string_view, void (*)()>& Measurements() {
  static std::map<std::string_view, void (*)()> all;
  return all;
}

/// In a child process, so that no measurement inherits another's memory. False when it failed.
bool RunApart(void (*measure)()) {
  const pid_t child = fork();
  int status = EXIT_SUCCESS;
  // The wait status is zero only after a normal exit with code 0, so death by a signal counts as a
  // failure too.
  if (child != 0) return child > 0 && waitpid(child, &status, 0) == child && status == 0;

  engine::Log::SetSink([&](engine::LogLevel level, std::string_view message) {
    if (level != engine::LogLevel::Error) return;
    fmt::print(stderr, "{}\n", message);
    status = EXIT_FAILURE;
  });
  engine::Guarded(measure);
  // Skips the exit handlers and static destructors inherited from the parent.
  _exit(status);
}

}  // namespace

// False for a name that is already taken, whose first measurement stays.
bool Add(std::string_view name, void (*measure)()) { return Measurements().emplace(name, measure).second; }

void Report(std::string_view figure, double value) {
  fmt::print("{} {:.{}f}\n", figure, value, value == std::floor(value) ? 0 : 2);
  // `_exit` in the child does not flush, so a buffered line would be lost.
  std::fflush(stdout);
}

double ThreadMilliseconds() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

double Median(std::vector<double> values) {
  std::ranges::sort(values);
  // Of four values this takes the third smallest. An empty list throws.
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
  // Runs in order of name, each at most once, and goes on after a failure.
  for (const auto& [name, measure] : all) {
    if (wanted.empty() || std::ranges::count(wanted, name)) failed |= !bench::RunApart(measure);
  }
  return failed ? 1 : 0;
}
