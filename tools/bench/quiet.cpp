// Whether every location is quiet where nobody touches it, including those that Continue does not reach yet: each
// location's walkthrough is played without a window, and every place that it reaches is watched for a while.

#include <filesystem>
#include <regex>

#include "bench.h"
#include "engine/time/time.h"
#include "playtest/walkthrough.h"
#include "surveyor.h"

namespace bench {

MEASUREMENT(quiet) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(WALKTHROUGHS)) {
    if (std::regex_match(entry.path().filename().string(), std::regex("[0-9][0-9]_.*\\.play"))) {
      files.push_back(entry.path());
    }
  }
  std::ranges::sort(files);

  // A little over the calm rate, for the frame that a change of place or a sound's end may add.
  constexpr double kCalm = engine::Time::kCalmFramesPerSecond + 1;
  int atFullRate = 0;
  std::pair<double, std::string> mostOverdraw;
  for (const auto& file : files) {
    Surveyor surveyor;
    playtest::Walkthrough(surveyor).Play(playtest::ReadWalkthrough(file.string()));
    for (const std::string& name : surveyor.reached) {
      const Surveyor::Place& place = surveyor.places.at(name);
      if (place.framesDrawnPerSecond <= kCalm) continue;
      ++atFullRate;
      fmt::print(stderr, "  {} is drawn {} times a second while untouched, {:.1f} windows filled, stirred by {}\n",
                 name, place.framesDrawnPerSecond, place.windowsFilledPerSecond, place.stirredBy);
    }
    mostOverdraw = std::max(mostOverdraw, surveyor.MostOverdraw());
  }
  fmt::print(stderr, "  the most overdraw is at {}\n", mostOverdraw.second);
  Report("quiet_places_at_full_rate", atFullRate);
  Report("overdraw_max_every_location", mostOverdraw.first);
}

}  // namespace bench
