/*
 * Runs the game's frames and splits their CPU time on the main thread into logic and textures.
 * `RunFrame` times the step and the drawing as a whole, and `Draw`, which the engine calls within
 * that, times the textures alone.
 */
#include "metered_device.h"

#include <thread>

#include "bench.h"
#include "engine/draw/compositor.h"

namespace bench {

using namespace engine;

Platform MeteredDevice::Ports() {
  Platform ports = Device::Ports();
  ports.workers = &workers;
  ports.graphics = this;
  ports.audio = this;
  return ports;
}

void MeteredDevice::RunFrame(Engine& engine, double seconds) {
  constexpr int kRasterizeEvery = 120;
  // Taken before the work, so that the frame's own cost comes out of its 1/60 second.
  const auto due = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);

  cost = {};
  const size_t allocationsBefore = Allocations();
  const double wholeMs = CpuMilliseconds([&] {
    engine.Step(seconds);
    cost.isDrawn = engine.Draw();
  });
  // A whole of 5 ms with 2 ms of textures leaves 3. Without a call of `Draw`, the reset above
  // leaves the textures at 0.
  cost.logicMs = wholeMs - cost.textureMs;
  cost.allocations = Allocations() - allocationsBefore;
  cost.quads = Compositor::Latest().vertices.size() / 4;
  cost.drawCalls = Compositor::DrawCalls();
  if (onFrame) onFrame(cost);

  samples.resize(2 * static_cast<size_t>(seconds * kSampleRate));
  if (mix) mix(samples);
  if (isRealTime) return std::this_thread::sleep_until(due);
  if (cost.isDrawn && ++framesDrawn % kRasterizeEvery == 0) {
    offscreen.DrawAll(Compositor::Latest());
    glFinish();
  }
  workers.Drain();
}

void MeteredDevice::Draw(const Frame& frame) {
  cost.textureMs = CpuMilliseconds([&] {
    for (const Batch& batch : frame.batches) {
      for (const Texture* texture : batch.textures) {
        if (texture) texture->Resident(offscreen);
      }
    }
  });
}

}  // namespace bench
