/*
 * Measures what a place costs to draw while nothing touches it. Linger lets a new place settle,
 * then puts its own callback in onFrame for the watched seconds and turns the sums into rates.
 * RunFrame switches on the tracing that this callback reads, and the two queries pick from the
 * places gathered so far.
 */
#include "surveyor.h"

#include "engine/draw/compositor.h"
#include "engine/time/time.h"

namespace bench {

using namespace engine;

namespace {

constexpr double kSettlingSeconds = 3;
constexpr double kWatchedSeconds = 2;
constexpr std::string_view kMap = "MapMenu";

}  // namespace

bool Surveyor::Linger(const std::string& name) {
  if (places.contains(name)) return false;
  Wait(kSettlingSeconds);
  Place& place = places[name];
  reached.push_back(name);
  // A window of 1 keeps the division below defined when no frame is drawn in the watched time; the
  // rate is then 0.
  double filled = 0, window = 1;
  int frames = 0;
  std::map<std::string, int> stirrers;
  const auto former = std::exchange(onFrame, [&](const FrameCost& cost) {
    if (!cost.isDrawn) return;
    const Frame& frame = Compositor::Latest();
    const double pixels = FilledPixels(frame);
    window = frame.window.x * frame.window.y;
    filled += pixels;
    ++frames;
    if (Time::IsStirred()) ++stirrers[Time::StirredBy()];
    place.mostOverdraw = std::max(place.mostOverdraw, pixels / window);
  });
  Wait(kWatchedSeconds);
  // The callback refers to locals of this method, so the former one has to be back before it
  // returns.
  onFrame = former;
  place.framesDrawnPerSecond = frames / kWatchedSeconds;
  place.windowsFilledPerSecond = filled / window / kWatchedSeconds;
  int most = 0;
  for (const auto& [who, stirred] : stirrers) {
    if (stirred > most) most = stirred, place.stirredBy = who;
  }
  return true;
}

void Surveyor::RunFrame(engine::Engine& engine, double seconds) {
  Time::TraceStirs(true);
  MeteredDevice::RunFrame(engine, seconds);
}

std::set<std::string> Surveyor::Busiest() const {
  std::map<std::string, std::pair<double, std::string>> busiest;
  for (const std::string& name : reached) {
    const Place& place = places.at(name);
    // "AlarmCall_bathroom" is filed under "AlarmCall", but maps share one key, where the first
    // reached stays. An equal rate does not displace an earlier place.
    const bool isMap = name.ends_with(kMap);
    const std::string location = isMap ? std::string(kMap) : name.substr(0, name.find('_'));
    auto& [filled, where] = busiest[location];
    if (where.empty() || (!isMap && place.windowsFilledPerSecond > filled)) {
      filled = place.windowsFilledPerSecond, where = name;
    }
  }
  std::set<std::string> found;
  for (const auto& [location, busiestPlace] : busiest) found.insert(busiestPlace.second);
  return found;
}

std::pair<double, std::string> Surveyor::MostOverdraw() const {
  std::pair<double, std::string> most;
  for (const auto& [name, place] : places) most = std::max(most, {place.mostOverdraw, name});
  return most;
}

}  // namespace bench
