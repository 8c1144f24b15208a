/*
 * Packs tiles into as few and as small pages as a greedy search finds. For each page it lays the
 * remaining tiles out at a range of widths, keeps the best layout, stamps its tiles and carries
 * those that found no room over to the next page. The caller's tiles receive their page and
 * position.
 */
#include "bake/drawing/atlas.h"

#include <algorithm>
#include <optional>

namespace bake {
namespace {

/// A tile with its padding, rounded up so that reduced copies of the page do not mix neighbours.
Pixel CellSize(const Tile& tile) { return (tile.bitmap->size + 3 * kPadding - 1) / kPadding * kPadding; }

/// One page of a given width, filled from the top. It tracks every largest rectangle that is still free.
class Layout {
 public:
  explicit Layout(int width) : spaces{{{0, 0}, {width, kLargestPage}}} {}

  void Place(Tile& tile) {
    const Pixel cell = CellSize(tile);
    std::optional<Pixel> best;
    for (const Space& space : spaces) {
      if (glm::any(glm::greaterThan(space.min + cell, space.max))) continue;
      // The topmost free corner wins, then the leftmost.
      if (!best || std::pair(space.min.y, space.min.x) < std::pair(best->y, best->x)) best = space.min;
    }
    if (!best) return left.push_back(&tile);
    Occupy({*best, *best + cell});
    placed.emplace_back(&tile, *best);
    size = glm::max(size, *best + cell);
    filled += cell.x * cell.y;
  }

  /// More on the page first, then a smaller page.
  bool IsBetterThan(const Layout& other) const {
    return filled != other.filled ? filled > other.filled : size.x * size.y < other.size.x * other.size.y;
  }

  Pixel size{0};
  std::vector<std::pair<Tile*, Pixel>> placed;
  std::vector<Tile*> left;

 private:
  struct Space {
    Pixel min, max;

    bool Holds(const Space& o) const { return glm::min(min, o.min) == min && glm::max(max, o.max) == max; }
    bool Meets(const Space& o) const { return glm::all(glm::lessThan(glm::max(min, o.min), glm::min(max, o.max))); }
  };

  // Cuts each free space that the cell meets into the full-length strips around it, which may
  // overlap. A cell of 40 by 20 in the corner of a 100 by 100 space leaves (40, 0)-(100, 100) and
  // (0, 20)-(100, 100).
  void Occupy(const Space& used) {
    std::vector<Space> pieces;
    std::erase_if(spaces, [&](const Space& s) {
      if (!s.Meets(used)) return false;
      if (s.min.x < used.min.x) pieces.push_back({s.min, {used.min.x, s.max.y}});
      if (s.min.y < used.min.y) pieces.push_back({s.min, {s.max.x, used.min.y}});
      if (used.max.x < s.max.x) pieces.push_back({{used.max.x, s.min.y}, s.max});
      if (used.max.y < s.max.y) pieces.push_back({{s.min.x, used.max.y}, s.max});
      return true;
    });
    for (const Space& piece : pieces) {
      // Keeps the list free of spaces that lie within another; of two equal pieces, the second is
      // dropped here.
      if (std::ranges::any_of(spaces, [&](const Space& s) { return s.Holds(piece); })) continue;
      std::erase_if(spaces, [&](const Space& s) { return piece.Holds(s); });
      spaces.push_back(piece);
    }
  }

  std::vector<Space> spaces;
  int filled = 0;
};

Layout BestLayout(const std::vector<Tile*>& tiles) {
  std::optional<Layout> best;
  for (int width = kLargestPage; width > 0; width -= 64) {
    Layout layout(width);
    for (Tile* tile : tiles) layout.Place(*tile);
    // A tie keeps the earlier, wider layout.
    if (!best || layout.IsBetterThan(*best)) best = std::move(layout);
  }
  return *best;
}

void Stamp(Bitmap& page, const Tile& tile) {
  const Bitmap& bitmap = *tile.bitmap;
  for (Pixel p{-kPadding}; p.y < bitmap.size.y + kPadding; ++p.y) {
    for (p.x = -kPadding; p.x < bitmap.size.x + kPadding; ++p.x) {
      const Pixel nearest = glm::clamp(p, Pixel(0), bitmap.size - 1);
      // The padding repeats the nearest edge pixel, but for soft-edged tiles only where that pixel
      // is opaque.
      if (nearest == p || tile.hardEdges || bitmap.Alpha(nearest) == 255) page[tile.position + p] = bitmap[nearest];
    }
  }
}

}  // namespace

std::vector<Bitmap> PackAtlas(std::span<Tile> tiles) {
  std::vector<Tile*> left;
  for (Tile& tile : tiles) left.push_back(&tile);
  // Tallest first; equal heights keep the order of the span, as the pointers go into one array.
  std::ranges::sort(left, {}, [](const Tile* tile) { return std::pair(-CellSize(*tile).y, tile); });

  std::vector<Bitmap> pages;
  // Each cell must fit an empty page of kLargestPage each way, since the loop ends only when no
  // tile is left.
  while (!left.empty()) {
    const Layout layout = BestLayout(left);
    Bitmap page(layout.size);
    for (const auto& [tile, cell] : layout.placed) {
      tile->page = pages.size();
      tile->position = cell + kPadding;
      Stamp(page, *tile);
    }
    pages.push_back(std::move(page));
    left = layout.left;
  }
  return pages;
}

}  // namespace bake
