/*
 * Decodes a WebP into a freshly allocated buffer and shrinks an image to half its width and height
 * for a texture's smaller levels. The buffer starts unfilled, so whoever makes a `Pixels` must
 * write a row before reading it. Decoding does not multiply by alpha, so the colours must already
 * be premultiplied in the file.
 */
#include "engine/draw/pixels.h"

#include <webp/decode.h>

#include <cstring>

namespace engine {

Pixels::Pixels(int width, int height)
    : width(width),
      height(height),
      bytes(std::make_unique_for_overwrite<uint8_t[]>(static_cast<size_t>(width) * height * kChannels)) {}

std::optional<Pixels> Pixels::FromWebp(std::string_view file) {
  const auto* data = reinterpret_cast<const uint8_t*>(file.data());
  int width = 0, height = 0;
  if (!WebPGetInfo(data, file.size(), &width, &height)) return std::nullopt;
  Pixels pixels(width, height);
  const int stride = width * kChannels;
  if (!WebPDecodeRGBAInto(data, file.size(), pixels.Row(0), static_cast<size_t>(stride) * height, stride)) return {};
  return pixels;
}

// An odd last row or column is left out: 5 by 4 becomes 2 by 2.
Pixels Pixels::Halved() const {
  Pixels half(width / 2, height / 2);
  for (int y = 0; y < half.height; ++y) {
    const uint8_t* upper = Row(2 * y);
    const uint8_t* lower = Row(2 * y + 1);
    uint8_t* out = half.Row(y);
    for (int x = 0; x < half.width; ++x) {
      // Every other byte of two pairs of pixels is added at once, with room between them for the carries.
      constexpr uint64_t kEveryOther = 0x00ff00ff00ff00ff;
      uint64_t a = 0, b = 0;
      std::memcpy(&a, upper + 2 * x * kChannels, sizeof a);
      std::memcpy(&b, lower + 2 * x * kChannels, sizeof b);
      const uint64_t even = (a & kEveryOther) + (b & kEveryOther),
                     odd = (a >> 8 & kEveryOther) + (b >> 8 & kEveryOther);
      // Folding the upper half onto the lower completes the sum of four pixels, and the 2 in each
      // lane rounds it: 10, 11, 12 and 12 give (45 + 2) >> 2 = 11. A lane reaches at most 4 * 255
      // + 2 = 1022, so it never spills into the next.
      const uint32_t evenMean = (even + (even >> 32) + 0x00020002) >> 2 & 0x00ff00ff;
      const uint32_t oddMean = (odd + (odd >> 32) + 0x00020002) >> 2 & 0x00ff00ff;
      const uint32_t mean = evenMean | oddMean << 8;
      std::memcpy(out + x * kChannels, &mean, kChannels);
    }
  }
  return half;
}

}  // namespace engine
