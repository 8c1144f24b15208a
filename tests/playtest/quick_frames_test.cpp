#include <gtest/gtest.h>

#include "engine/draw/compositor.h"
#include "platform/headless/offscreen.h"
#include "playtest/walkthrough.h"

namespace playtest {
namespace {

using namespace engine;

/// Draws every frame that the game draws, and keeps the picture at each place that the player comes to. Thirty frames a
/// second are as good a test as sixty, at half the cost.
class Camera : public Device {
 public:
  explicit Camera(bool inFull) : Device({.framesPerSecond = 30}), inFull(inFull) {}
  ~Camera() override { Kill(); }

  struct Sight {
    std::string place;
    Pixels picture;
  };
  std::vector<Sight> sights;

 private:
  Platform Ports() override {
    Platform ports = Device::Ports();
    ports.graphics = &offscreen;
    return ports;
  }

  void RunFrame(Engine& engine, double seconds) override {
    Compositor::SetDrawsInFull(inFull);
    Device::RunFrame(engine, seconds);
    engine.Draw();
  }

  // What a frame that was held back has changed is drawn now.
  bool Linger(const std::string& place) override {
    if (Compositor::Compose()) offscreen.Draw(Compositor::Latest());
    sights.push_back({place, offscreen.ReadBack()});
    return false;
  }

  platform::Offscreen offscreen;
  const bool inFull;
};

std::vector<Camera::Sight> Play(bool inFull) {
  Camera camera(inFull);
  Walkthrough(camera).Play(ReadWalkthrough(TESTS_FOLDER "/walkthroughs/02_dinner_with_friends.play"));
  return std::move(camera.sights);
}

/// Empty when they are the same.
std::string Difference(const Pixels& whole, const Pixels& quick) {
  if (whole.width != quick.width || whole.height != quick.height) return "another size";
  glm::ivec2 least(whole.width, whole.height), most(-1);
  int count = 0;
  for (int y = 0; y < whole.height; ++y) {
    for (int x = 0; x < whole.width * Pixels::kChannels; ++x) {
      if (whole.Row(y)[x] == quick.Row(y)[x]) continue;
      ++count;
      least = glm::min(least, {x / Pixels::kChannels, y});
      most = glm::max(most, {x / Pixels::kChannels, y});
    }
  }
  if (count == 0) return {};
  return fmt::format("{} values differ, from ({}, {}) to ({}, {}) down from the top left", count, least.x, least.y,
                     most.x, most.y);
}

TEST(QuickFrames, ShowAtEveryStepWhatFramesDrawnInFullShow) {
  const std::vector<Camera::Sight> whole = Play(true), quick = Play(false);
  ASSERT_EQ(whole.size(), quick.size());
  ASSERT_GT(whole.size(), 20u);
  for (size_t i = 0; i < whole.size(); ++i) {
    ASSERT_EQ(whole[i].place, quick[i].place) << "step " << i;
    const std::string difference = Difference(whole[i].picture, quick[i].picture);
    if (difference.empty()) continue;
    const auto folder = std::filesystem::temp_directory_path() / "quick_frames";
    platform::SavePng(whole[i].picture, folder / fmt::format("{:03}_whole.png", i));
    platform::SavePng(quick[i].picture, folder / fmt::format("{:03}_quick.png", i));
    ADD_FAILURE() << "step " << i << " at " << whole[i].place << ": " << difference << "; both are in " << folder;
  }
}

}  // namespace
}  // namespace playtest
