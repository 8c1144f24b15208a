/*
 * Turns the command line into an order for Bake and prints the problems that come back. The exit
 * status is 0 for a clean bake, 1 for problems or an exception, and 2 for too few arguments.
 */
#include <fmt/format.h>

#include <cstdlib>

#include "bake/copies.h"
#include "bake/drawing/drawings.h"
#include "bake/oven.h"
#include "bake/sound/sounds.h"

namespace {

constexpr bake::Planner kPlanners[] = {
    bake::PlanData,
    bake::PlanFonts,
    bake::PlanDrawings,
    bake::PlanSounds,
};

void ShowProgress(const bake::Job& job, size_t begun, size_t due) {
  fmt::print("[{}/{}] Baking {}\n", begun, due, job.origin);
  // Flushed so that progress shows at once even when the output is a pipe.
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) try {
  if (argc < 4) {
    fmt::print(stderr, "Usage: bake TARGET CACHE ROOT...\nDALVO_BAKE_CACHE, if set, takes the place of CACHE.\n");
    return 2;
  }
  const char* cache = std::getenv("DALVO_BAKE_CACHE");
  // The program's own modification time serves as the edition, so a rebuilt tool looks at
  // everything again.
  const auto built = std::filesystem::last_write_time("/proc/self/exe");
  const auto problems = bake::Bake({.roots = {argv + 3, argv + argc},
                                    .target = argv[1],
                                    .cache = cache && *cache ? cache : argv[2],
                                    .planners = kPlanners,
                                    .edition = std::to_string(built.time_since_epoch().count()),
                                    .onMaking = ShowProgress});
  for (const std::string& problem : problems) fmt::print(stderr, "{}\n", problem);
  return problems.empty() ? 0 : 1;
} catch (const std::exception& error) {
  fmt::print(stderr, "bake: {}\n", error.what());
  return 1;
}
