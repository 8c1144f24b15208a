#pragma once

#include <algorithm>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace bake {

using Pixel = glm::ivec2;

/// Premultiplied 0xAARRGGBB, in rows from the top.
struct Bitmap {
  Bitmap() = default;
  explicit Bitmap(Pixel size) : size(size), pixels(size.x * size.y) {}

  uint32_t& operator[](Pixel p) { return pixels[p.y * size.x + p.x]; }
  uint32_t operator[](Pixel p) const { return pixels[p.y * size.x + p.x]; }
  int Alpha(Pixel p) const { return (*this)[p] >> 24; }

  /// Around every pixel that is not clear; empty when all are.
  engine::Box PaintedBox() const;
  Bitmap Crop(const engine::Box& box) const;
  /// Each pixel the mean of four.
  Bitmap Halved() const;
  /// Lays another over it, which must fit.
  void Cover(const Bitmap& other, Pixel at);
  /// The painted box with its clear corners cut off: at most eight points, anticlockwise as seen.
  std::vector<engine::Vec2> Outline() const;
  /// Whether every pixel is fully painted.
  bool IsOpaque() const {
    return !pixels.empty() && std::ranges::all_of(pixels, [](uint32_t pixel) { return pixel >> 24 == 255; });
  }
  std::string EncodeWebp() const;

  Pixel size{0};
  std::vector<uint32_t> pixels;
};

}  // namespace bake
