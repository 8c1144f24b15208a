/*
 * Tests the walkthrough player itself on a miniature location: plainly, with restarts, among
 * random input, and with steps removed so that it has to fail. Each run gets a new device, so
 * nothing carries over from one to the next.
 */
#include <gtest/gtest.h>

#include "playtest/walkthrough.h"
#include "support/trial_as_school.h"

namespace playtest {
namespace {

/// The real game, with the miniature location in the School's place.
class TrialDevice : public Device {
 public:
  // Done on construction, so the trial is in place before anything is played.
  explicit TrialDevice(const Options& options) : Device(options) { test::UseTrialAsSchool(machine); }
};

// Read anew at each call, so a test may edit its own copy.
std::vector<Line> Trial() { return ReadWalkthrough(TESTS_FOLDER "/playtest/trial.play"); }

/// Empty when it passes.
std::string FailureOf(const std::vector<Line>& lines, const Options& options = {}) {
  TrialDevice device(options);
  try {
    Walkthrough(device).Play(lines);
  } catch (const Failure& failure) {
    return failure.what() + ("\n" + device.RecentLog());
  }
  return {};
}

TEST(Playtest, FinishesALocationAsWritten) { EXPECT_EQ(FailureOf(Trial()), ""); }

TEST(Playtest, FinishesItWithARestartAfterEveryFind) { EXPECT_EQ(FailureOf(Trial(), {.restarts = true}), ""); }

TEST(Playtest, FinishesItAmongRandomInput) {
  for (const uint64_t seed : {1, 2, 3}) {
    EXPECT_EQ(FailureOf(Trial(), {.seed = seed, .monkeyEvents = 400}), "") << "seed " << seed;
  }
}

TEST(Playtest, NamesWhatKeepsAThingOutOfReach) {
  std::vector<Line> lines = Trial();
  // Without the rope the hat never shows.
  auto& steps = std::ranges::find(lines, std::vector<std::string>{"hat"}, &Line::words)->body;
  // Keeps just the last step of the hat's body, which must not be empty. The failure has to name
  // that step's place.
  steps.erase(steps.begin(), steps.end() - 1);
  const std::string failure = FailureOf(lines);
  EXPECT_TRUE(failure.starts_with(steps.back().place + ": \"hat\" is hidden")) << failure;
}

}  // namespace
}  // namespace playtest
