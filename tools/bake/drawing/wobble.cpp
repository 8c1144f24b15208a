#include "bake/drawing/wobble.h"

namespace bake {
namespace {

using engine::Vec2;

/// The px between the points at which the offset is worked out; it changes too slowly to need more.
constexpr int kCell = 8;

/// Waves of unrelated lengths and directions, which never quite repeat.
Vec2 OffsetAt(Vec2 p) {
  const auto waves = [](Vec2 p) {
    return 0.7f * std::sin(0.047f * p.x + 0.021f * p.y) + 0.7f * std::sin(0.043f * p.y - 0.019f * p.x + 1) +
           0.3f * std::sin(0.097f * p.x - 0.061f * p.y + 2) + 0.3f * std::sin(0.053f * p.x + 0.109f * p.y + 4);
  };
  return {waves(p), waves({p.y + 311, 173 - p.x})};
}

/// Two channels at a time; `share` is out of 256.
uint32_t Mix(uint32_t a, uint32_t b, uint32_t share) {
  const auto pair = [share](uint32_t a, uint32_t b) {
    return ((a & 0xff00ff) * (256 - share) + (b & 0xff00ff) * share + 0x800080) >> 8 & 0xff00ff;
  };
  return pair(a, b) | pair(a >> 8, b >> 8) << 8;
}

uint32_t Sample(const Bitmap& bitmap, Vec2 at) {
  const Pixel fine = at * 256.0f, p = fine >> 8, share = fine & 255;
  return Mix(Mix(bitmap[p], bitmap[{p.x + 1, p.y}], share.x), Mix(bitmap[{p.x, p.y + 1}], bitmap[p + 1], share.x),
             share.y);
}

}  // namespace

Bitmap Wobble(const Bitmap& bitmap, Pixel origin) {
  Bitmap result(bitmap.size);
  const Pixel end = bitmap.size - kWobbleReach;
  for (int y = kWobbleReach; y < end.y; ++y) {
    Vec2 from = OffsetAt(origin + Pixel(kWobbleReach, y));
    for (int start = kWobbleReach; start < end.x; start += kCell) {
      const Vec2 to = OffsetAt(origin + Pixel(start + kCell, y));
      for (int x = start; x < std::min(start + kCell, end.x); ++x) {
        result[{x, y}] = Sample(bitmap, Vec2(x, y) + engine::Lerp(from, to, float(x - start) / kCell));
      }
      from = to;
    }
  }
  return result;
}

}  // namespace bake
