#pragma once

#include <span>

#include "bake/drawing/bitmap.h"

namespace bake {

/// Clear or repeated pixels round each picture, so that it keeps to itself when drawn at a quarter of its size.
inline constexpr int kPadding = 4;
inline constexpr int kLargestPage = 4096;
inline constexpr int kLargestPicture = kLargestPage - 2 * kPadding;

struct Tile {
  const Bitmap* bitmap = nullptr;
  /// Its edges were cut rather than painted, so they must not fade when filtered. Opaque edges never do.
  bool hardEdges = false;

  int page = 0;
  Pixel position{0};
};

/// Places the tiles on as few and as small pages as it can, and returns those.
std::vector<Bitmap> PackAtlas(std::span<Tile> tiles);

}  // namespace bake
