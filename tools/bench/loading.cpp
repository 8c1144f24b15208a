// How long a location takes to come, and whether it leaves anything behind.

#include <malloc.h>
#include <unistd.h>

#include <fstream>

#include "bench.h"
#include "engine/content/content.h"
#include "engine/content/scenes.h"
#include "game/play/game_manager.h"
#include "game/play/location_starter.h"
#include "game/save/data_local_saver.h"
#include "metered_device.h"
#include "playtest/player.h"

namespace bench {
namespace {

using namespace engine;
using core::LocName;

/// Starts the game for a player who is past the tutorial, and puts the menus out of the way.
void Boot(playtest::Device& device) {
  device.Launch();
  game::DataLocalSaver::SaveTutorialCompleted();
  game::DataLocalSaver::SaveLocationCompleted(LocName::Tutorial, true);
  playtest::Player player(device);
  for (const playtest::Line& line : playtest::ReadWalkthrough(BOOT_FILE)) {
    if (!player.Learn(line)) player.Do(line);
  }
  World::Find("MainScene/menus")->SetActive(false);
}

/// Of a running game.
std::vector<LocName> ExistingLocations() {
  std::vector<LocName> names;
  for (int number = 0; number <= static_cast<int>(LocName::WhoIsWho); ++number) {
    const auto name = static_cast<LocName>(number);
    if (Content::Find(ContentKind::Object, EnumName(name))) names.push_back(name);
  }
  return names;
}

/// Up to the start of its opening.
void Start(playtest::Device& device, LocName name) {
  const Signal started;
  World::SceneServices().Resolve<game::LocationStarter>().StartLocation(name, started, {});
  playtest::Player(device).Await([&] { return started.IsRaised(); },
                                 [&] { return EnumName(name) + " does not start"; });
  device.Wait(0.2);
}

/// The wall time of reading, decoding and uploading at 60 frames a second, and the main thread's time in the frames
/// that build the objects. The loading screen's own pace is left out.
double MillisecondsToLoad(MeteredDevice& device, LocName name) {
  Boot(device);
  AssetLoad load;
  device.isRealTime = true;
  double time = Milliseconds([&] {
    for (load = Assets::Load(EnumName(name)); !load.IsDone();) device.Step();
  });
  device.isRealTime = false;
  device.onFrame = [&](const FrameCost& cost) {
    if (game::GameManager::shared->gameMain->Location()) time += cost.logicMs + cost.textureMs;
  };
  Start(device, name);
  device.onFrame = nullptr;
  return time;
}

/// What the heap holds, which unlike the resident memory does not fall when the system pages out what lies unused.
double HeapMegabytes() {
  const struct mallinfo2 heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

double ResidentMegabytes() {
  double allPages = 0, residentPages = 0;
  std::ifstream("/proc/self/statm") >> allPages >> residentPages;
  return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

}  // namespace

MEASUREMENT(location_load) {
  constexpr int kRuns = 3;
  MeteredDevice device;
  device.Launch();
  double slowest = 0;
  for (const LocName name : ExistingLocations()) {
    std::vector<double> times;
    for (int run = 0; run < kRuns; ++run) times.push_back(MillisecondsToLoad(device, name));
    slowest = std::max(slowest, Median(times));
  }
  Report("location_load_ms", slowest);
}

// The locations take turns, each being left as its opening starts. What the game keeps for a while, such as the next
// advertisement's picture, comes and goes with the turns, so each round reports the most that any of its last turns
// left in use, and a leak shows as a rise of that.
MEASUREMENT(growth) {
  constexpr size_t kSampledTurns = 10;
  MeteredDevice device;
  Boot(device);
  const std::vector<LocName> names = ExistingLocations();
  const auto visit = [&](size_t count) {
    double resident = 0, heap = 0;
    // Backwards, so that every round ends with the same one.
    while (count-- > 0) {
      Start(device, names.at(count % names.size()));
      game::GameManager::shared->BackButtonClicked();
      device.Wait(0.2);
      if (count >= kSampledTurns) continue;
      // Pictures that are still on their way to the graphics device, or wait to be deleted from it over the next
      // frames, would count as memory in use.
      device.Wait(1);
      device.DeleteDropped();
      resident = std::max(resident, ResidentMegabytes());
      heap = std::max(heap, HeapMegabytes());
    }
    return std::pair(resident, heap);
  };
  const auto [residentBefore, heapBefore] = visit(kSampledTurns + 3 * names.size());
  const auto [residentAfter, heapAfter] = visit(100);
  Report("rss_growth_mb", residentAfter - residentBefore);
  Report("heap_growth_mb", heapAfter - heapBefore);
}

}  // namespace bench
