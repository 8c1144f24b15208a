/*
 * Renders frames into a framebuffer in memory, and turns the result into pixels with the top row
 * first or into a PNG file.
 */
#include "platform/headless/offscreen.h"

#include <fmt/format.h>
#include <png.h>

#include <algorithm>

#include "engine/base/error.h"

namespace platform {

using engine::Pixels;

void Offscreen::Draw(const engine::Frame& frame) {
  // When Bind returns true the frame is drawn whole; otherwise Draw relies on what the picture
  // already holds outside the damage.
  if (picture.Bind(glm::ivec2(frame.window))) return graphics.DrawAll(frame);
  graphics.Draw(frame);
}

void Offscreen::DrawAll(const engine::Frame& frame) {
  picture.Bind(glm::ivec2(frame.window));
  graphics.DrawAll(frame);
}

Pixels Offscreen::ReadBack() const {
  const glm::ivec2 size = picture.Size();
  Pixels pixels(size.x, size.y);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.Row(0));
  // OpenGL delivers the bottom row first, so the rows are mirrored about the middle: of 5 rows, 0
  // trades with 4 and 1 with 3, while 2 stays.
  for (int y = 0; y < size.y / 2; ++y) std::swap_ranges(pixels.Row(y), pixels.Row(y + 1), pixels.Row(size.y - 1 - y));
  return pixels;
}

void SavePng(const Pixels& pixels, const std::filesystem::path& file) {
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = pixels.width;
  image.height = pixels.height;
  image.format = PNG_FORMAT_RGBA;
  image.flags = PNG_IMAGE_FLAG_FAST;
  // A row stride of 0 tells libpng that the rows are tightly packed.
  if (!png_image_write_to_file(&image, file.c_str(), 0, pixels.Row(0), 0, nullptr)) {
    throw engine::Error(fmt::format("Cannot write {}: {}", file.string(), image.message));
  }
}

}  // namespace platform
