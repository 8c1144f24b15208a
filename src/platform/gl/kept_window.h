#pragma once

#include "platform/gl/framebuffer.h"
#include "platform/gl/gl_graphics.h"

namespace platform {

/// Draws into a picture of its own, which lasts from frame to frame, and copies that into the window's framebuffer: so
/// a frame draws only where it looks different from the last. Showing the window is the caller's business.
class KeptWindow : public engine::Graphics {
 public:
  std::shared_ptr<engine::DeviceTexture> CreateTexture(const engine::TextureShape& shape) override {
    return graphics.CreateTexture(shape);
  }
  void Draw(const engine::Frame& frame) override;

  GlGraphics graphics;

 private:
  Framebuffer picture;
};

}  // namespace platform
