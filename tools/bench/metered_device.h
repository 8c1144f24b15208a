#pragma once

#include "engine/ports/audio_output.h"
#include "platform/desktop/thread_pool.h"
#include "platform/headless/offscreen.h"
#include "playtest/device.h"

namespace bench {

/// What a frame cost the main thread. Times are its CPU time, which other programs on the machine disturb least.
struct FrameCost {
  /// The step, with the uploads of a running load, and the making of the frame's vertices.
  double logicMs = 0;
  /// Reading and uploading the textures that no load had prepared.
  double textureMs = 0;
  size_t allocations = 0;
  size_t quads = 0;
  size_t drawCalls = 0;
  bool isDrawn = false;
};

/// The game at 540 x 1080 with worker threads, the mixer and real textures on the offscreen device. Every texture that
/// a frame shows is made resident, but few frames are rasterized, and that is never timed.
class MeteredDevice : public playtest::Device, engine::Graphics, engine::AudioOutput {
 public:
  MeteredDevice() : Device({}) {}
  ~MeteredDevice() override { Kill(); }

  /// Frames come at 60 a second, as on a desktop. Otherwise they come at once, and workers finish between two of them.
  bool isRealTime = false;
  std::function<void(const FrameCost&)> onFrame;

  /// What the game has let go of on the graphics device goes at once.
  void DeleteDropped() { offscreen.DeleteDropped(); }

 protected:
  void RunFrame(engine::Engine& engine, double seconds) override;

 private:
  engine::Platform Ports() override;
  std::shared_ptr<engine::DeviceTexture> CreateTexture(const engine::TextureShape& shape) override {
    return offscreen.CreateTexture(shape);
  }
  void Draw(const engine::Frame& frame) override;
  bool Start(Fill fill) override { return mix = std::move(fill), true; }
  void Stop() override { mix = nullptr; }

  platform::Offscreen offscreen;
  platform::ThreadPool workers;
  Fill mix;
  std::vector<float> samples;
  FrameCost cost;
  int framesDrawn = 0;
};

}  // namespace bench
