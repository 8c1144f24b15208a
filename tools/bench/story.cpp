// The whole story as its walkthrough plays it, from a new installation.

#include <sys/resource.h>

#include "bench.h"
#include "engine/draw/compositor.h"
#include "metered_device.h"
#include "playtest/walkthrough.h"

namespace bench {
namespace {

void PlayStory(playtest::Device& device) { playtest::Walkthrough(device).Play(playtest::ReadWalkthrough(STORY_FILE)); }

/// Lingers on every screen that the player comes to, with hands off.
class Sightseer : public MeteredDevice {
 public:
  struct Screen {
    size_t quads = 0;
    /// In the median frame, and in the worst, in which an idle animation or a sound may have started.
    double allocations = 0, mostAllocations = 0;
  };

  Screen busiest;
  int stillFramesDrawn = 0;

 private:
  bool Linger(const std::string& place) override {
    constexpr double kSettlingSeconds = 3, kWatchedSeconds = 2;
    if (!seen.insert(place).second) return false;
    Wait(kSettlingSeconds);

    size_t quads = 0;
    std::vector<double> allocations;
    const auto former = std::exchange(onFrame, [&](const FrameCost& cost) {
      quads = std::max(quads, cost.quads);
      allocations.push_back(static_cast<double>(cost.allocations));
    });
    Wait(kWatchedSeconds);
    onFrame = former;
    if (quads > busiest.quads) busiest = {quads, Median(allocations), std::ranges::max(allocations)};
    CountStillFrames();
    return true;
  }

  /// Something moves on every screen, so time is held to make it still.
  void CountStillFrames() {
    constexpr int kFrames = 10;
    engine::Engine& engine = engine::Engine::Get();
    for (int frame = -kFrames; frame < kFrames; ++frame) {
      engine.Step(0);
      stillFramesDrawn += engine.Draw() && frame >= 0;
    }
  }

  std::set<std::string> seen;
};

}  // namespace

MEASUREMENT(story) {
  std::vector<double> logicMs;
  double longestMs = 0;
  size_t drawCalls = 0;
  Sightseer device;
  device.onFrame = [&](const FrameCost& cost) {
    logicMs.push_back(cost.logicMs);
    longestMs = std::max(longestMs, cost.logicMs + cost.textureMs);
    drawCalls = std::max(drawCalls, cost.drawCalls);
  };
  PlayStory(device);

  std::ranges::sort(logicMs);
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  Report("logic_frame_us_p50", 1000 * Median(logicMs));
  Report("logic_frame_us_p99", 1000 * logicMs.at(logicMs.size() * 99 / 100));
  Report("frame_allocations", device.busiest.allocations);
  Report("frame_allocations_worst", device.busiest.mostAllocations);
  // Of any frame, transitions and effects included.
  Report("draw_calls_max", static_cast<double>(drawCalls));
  // A minimized window is not covered: there the desktop's loop takes neither steps nor pictures.
  Report("still_frames_drawn", device.stillFramesDrawn);
  // The longest of all frames, so that no kind of load is left out: scenes, maps, dialogs and locations.
  Report("load_stall_ms", longestMs);
  // The whole process, with the driver and the walkthrough's player.
  Report("peak_rss_mb", static_cast<double>(usage.ru_maxrss) / 1024);
}

// Game time over wall time, with no graphics and no sound.
MEASUREMENT(playtest) {
  playtest::Device device({});
  const double wallMs = Milliseconds([&] { PlayStory(device); });
  Report("playtest_speedup", 1000 * device.Now() / wallMs);
}

}  // namespace bench
