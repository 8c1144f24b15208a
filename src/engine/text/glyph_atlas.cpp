#include "engine/text/glyph_atlas.h"

#include <algorithm>
#include <utility>

#include "engine/time/time.h"

namespace engine {
namespace {

constexpr int kPageSize = 1024;
/// With more pages than this in use, the next frame starts afresh.
constexpr size_t kPageBudget = 4;
/// Clear pixels round each glyph, for the filter to fade into.
constexpr int kMargin = 1;

}  // namespace

int GlyphAtlas::SizeFor(float pixels) {
  // Glyphs do not land on whole pixels. Small ones stay crisper when they are rendered larger and shrunk.
  const float wanted = std::clamp(pixels * (pixels < 48 ? 1.3f : 1), 8.0f, 320.0f);
  return static_cast<int>(std::lround(std::exp2(std::ceil(std::log2(wanted) * 3) / 3)));
}

const GlyphAtlas::Image& GlyphAtlas::Find(const Key& key) {
  if (std::exchange(frame, Time::Frame()) != Time::Frame() && page >= kPageBudget) {
    images.clear();
    for (const auto& texture : pages) texture->Clear();
    page = x = y = rowHeight = 0;
  }
  const auto found = images.find(key);
  return found != images.end() ? found->second : images.emplace(key, Add(key)).first->second;
}

GlyphAtlas::Image GlyphAtlas::Add(const Key& key) {
  const Typeface::Bitmap bitmap = key.face->Render(key.glyph, key.size, key.rimQuarters / 4.0f);
  const int width = bitmap.width + 2 * kMargin, height = bitmap.height + 2 * kMargin;
  if (bitmap.coverage.empty() || width > kPageSize || height > kPageSize) return {};

  if (x + width > kPageSize) {
    x = 0;
    y += std::exchange(rowHeight, 0);
  }
  if (y + height > kPageSize) {
    ++page;
    x = y = rowHeight = 0;
  }
  if (page == pages.size()) pages.push_back(std::make_unique<DynamicTexture>(kPageSize, kPageSize));
  pages[page]->Write(x + kMargin, y + kMargin, bitmap.width, bitmap.height, bitmap.coverage.data(), bitmap.width);

  const Vec2 bottomLeft(bitmap.left - kMargin, bitmap.top + kMargin - height);
  const float size = key.size, side = kPageSize;
  const Image image{pages[page].get(),
                    {Vec2(x, y + height) / side, Vec2(x + width, y) / side},
                    {bottomLeft / size, (bottomLeft + Vec2(width, height)) / size}};
  x += width;
  rowHeight = std::max(rowHeight, height);
  return image;
}

}  // namespace engine
