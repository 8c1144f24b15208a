/*
 * Works on pictures in memory: finds what is painted, cuts it out, shrinks, layers and outlines
 * it, and encodes it as lossless WebP. Cover paints into its own bitmap, while the other methods
 * leave theirs alone and return something new. A pixel counts as clear when its alpha is 0, for
 * the box and the outline alike.
 */
#include "bake/drawing/bitmap.h"

#include <webp/encode.h>

#include <algorithm>
#include <stdexcept>

namespace bake {

using engine::Box;
using engine::Vec2;

Box Bitmap::PaintedBox() const {
  // Starts inside out, so a clear bitmap gives a min beyond its max. The max is exclusive: a lone
  // painted pixel at (3, 5) gives (3, 5) to (4, 6).
  Pixel min = size, max{0};
  for (Pixel p{0}; p.y < size.y; ++p.y) {
    for (p.x = 0; p.x < size.x; ++p.x) {
      if (Alpha(p) == 0) continue;
      min = glm::min(min, p);
      max = glm::max(max, p + 1);
    }
  }
  return {min, max};
}

Bitmap Bitmap::Crop(const Box& box) const {
  const Pixel from = box.min;
  Bitmap part(box.Size());
  for (int y = 0; y < part.size.y; ++y) {
    std::copy_n(&pixels[(from.y + y) * size.x + from.x], part.size.x, &part[{0, y}]);
  }
  return part;
}

Bitmap Bitmap::Halved() const {
  // An odd last row or column is dropped: 5 pixels across become 2.
  Bitmap half(size / 2);
  for (Pixel p{0}; p.y < half.size.y; ++p.y) {
    for (p.x = 0; p.x < half.size.x; ++p.x) {
      for (int shift = 0; shift < 32; shift += 8) {
        const auto channel = [&](int x, int y) { return (*this)[2 * p + Pixel(x, y)] >> shift & 0xff; };
        half[p] |= (channel(0, 0) + channel(1, 0) + channel(0, 1) + channel(1, 1) + 2) / 4 << shift;
      }
    }
  }
  return half;
}

void Bitmap::Cover(const Bitmap& other, Pixel at) {
  for (Pixel p{0}; p.y < other.size.y; ++p.y) {
    for (p.x = 0; p.x < other.size.x; ++p.x) {
      uint32_t& under = (*this)[at + p];
      const uint32_t left = 255 - other.Alpha(p);
      uint32_t through = 0;
      // Each channel of `through` is at most `left`, and a premultiplied colour is at most its
      // alpha, so the sum below cannot carry into the next channel.
      for (const int shift : {0, 8, 16, 24}) through |= ((under >> shift & 255) * left + 127) / 255 << shift;
      under = other[p] + through;
    }
  }
}

std::vector<Vec2> Bitmap::Outline() const {
  const int w = size.x, h = size.y;
  // How far a diagonal can be pushed in from each corner before it meets paint.
  int topLeft = w + h, bottomLeft = w + h, bottomRight = w + h, topRight = w + h;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (Alpha({x, y}) == 0) continue;
      const int right = w - 1 - x, below = h - 1 - y;
      // With the nearest paint at (2, 1) the cut is 3, and runs from (3, 0) to (0, 3) through that
      // pixel's outer corner.
      topLeft = std::min(topLeft, x + y);
      bottomLeft = std::min(bottomLeft, x + below);
      bottomRight = std::min(bottomRight, right + below);
      topRight = std::min(topRight, right + y);
    }
  }
  std::vector<Vec2> points = {{topLeft, 0},         {0, topLeft},         {0, h - bottomLeft}, {bottomLeft, h},
                              {w - bottomRight, h}, {w, h - bottomRight}, {w, topRight},       {w - topRight, 0}};
  // A corner that is not cut gives the same point twice in a row. In a bitmap trimmed to its
  // paint, two cuts on one side never meet, so no other points coincide.
  points.erase(std::unique(points.begin(), points.end()), points.end());
  return points;
}

std::string Bitmap::EncodeWebp() const {
  WebPConfig config;
  WebPPicture picture;
  // Higher levels take several times as long and save a tenth.
  if (!WebPConfigInit(&config) || !WebPConfigLosslessPreset(&config, 1) || !WebPPictureInit(&picture)) {
    throw std::runtime_error("the WebP encoder is of another version");
  }
  // Keeps the colours of clear pixels, which the encoder may otherwise rewrite, and `argb` points
  // at this bitmap's own memory.
  config.exact = 1;
  std::string bytes;
  picture.use_argb = 1;
  picture.width = picture.argb_stride = size.x;
  picture.height = size.y;
  picture.argb = const_cast<uint32_t*>(pixels.data());
  picture.custom_ptr = &bytes;
  picture.writer = [](const uint8_t* data, size_t count, const WebPPicture* from) {
    static_cast<std::string*>(from->custom_ptr)->append(data, data + count);
    return 1;
  };
  const bool encoded = WebPEncode(&config, &picture);
  WebPPictureFree(&picture);
  if (!encoded) throw std::runtime_error("cannot encode an atlas page");
  return bytes;
}

}  // namespace bake
