#pragma once

#include <optional>

#include "engine/base/error.h"
#include "platform/gl/gl_graphics.h"

namespace platform {

/// The window's graphics device, which is there once the window is open. The game may start loading before that, but
/// not upload or draw.
class WindowGraphics : public engine::Graphics {
 public:
  /// With the window's context current.
  void Open() { device.emplace(); }

  std::shared_ptr<engine::DeviceTexture> CreateTexture(const engine::TextureShape& shape) override {
    return Device().CreateTexture(shape);
  }
  void Draw(const engine::Frame& frame) override { Device().Draw(frame); }

 private:
  GlGraphics& Device() {
    engine::Require(device.has_value(), "The game drew before its window was open");
    return *device;
  }

  std::optional<GlGraphics> device;
};

}  // namespace platform
