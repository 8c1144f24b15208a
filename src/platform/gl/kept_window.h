#pragma once

#include "platform/gl/framebuffer.h"
#include "platform/gl/gl_graphics.h"

namespace platform {

/// Keeps the window's picture from frame to frame, so that a frame draws only where it looks different from the last.
/// Where the window keeps its own picture, it draws straight into it; elsewhere into a picture of its own, which it
/// copies into the window's framebuffer each frame. Showing the window is the caller's business.
class KeptWindow : public engine::Graphics {
 public:
  /// Whether the window's own framebuffer keeps what was drawn into it after it is shown.
  void SetWindowKeepsPicture(bool keeps) { windowKeepsPicture = keeps; }

  std::shared_ptr<engine::DeviceTexture> CreateTexture(const engine::TextureShape& shape) override {
    return graphics.CreateTexture(shape);
  }
  void Draw(const engine::Frame& frame) override;

  GlGraphics graphics;

 private:
  Framebuffer picture;
  bool windowKeepsPicture = false;
  /// The size of the window when it was last drawn into straight, or none.
  engine::Vec2 drawnSize{0};
};

}  // namespace platform
