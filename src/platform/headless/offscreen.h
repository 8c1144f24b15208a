#pragma once

#include <filesystem>

#include "engine/draw/pixels.h"
#include "platform/gl/framebuffer.h"
#include "platform/gl/gl_graphics.h"
#include "platform/gl/gl_window.h"

namespace platform {

/// A graphics device that draws into memory, with no display.
class Offscreen : public engine::Graphics {
 public:
  std::shared_ptr<engine::DeviceTexture> CreateTexture(const engine::TextureShape& shape) override {
    return graphics.CreateTexture(shape);
  }
  /// What was drawn before stays where the frame has no damage.
  void Draw(const engine::Frame& frame) override;
  void DrawAll(const engine::Frame& frame);

  /// What was drawn last.
  engine::Pixels ReadBack() const;
  void DeleteDropped() { graphics.DeleteDropped(); }

 private:
  GlWindow window = GlWindow::Offscreen();
  GlGraphics graphics;
  Framebuffer picture;
};

/// Makes the folder if need be; throws when the file cannot be written.
void SavePng(const engine::Pixels& pixels, const std::filesystem::path& file);

}  // namespace platform
