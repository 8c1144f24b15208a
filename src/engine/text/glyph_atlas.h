#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/draw/texture.h"
#include "engine/text/typeface.h"

namespace engine {

/// The glyphs that have been drawn, at the sizes that they were drawn at.
class GlyphAtlas {
 public:
  struct Key {
    const Typeface* face;
    uint32_t glyph;
    int size;         ///< Pixels to the em.
    int rimQuarters;  ///< Quarter pixels.

    auto operator<=>(const Key&) const = default;
  };

  struct Image {
    const Texture* texture = nullptr;  ///< Null for a glyph that paints nothing.
    Box uv;
    Box box;  ///< In ems from the pen.
  };

  /// The size to render at for text whose em covers so many pixels. There are few, so that text which grows or shrinks
  /// does not fill the pages.
  static int SizeFor(float pixels);

  /// Good until the end of the frame.
  const Image& Find(const Key& key);

 private:
  Image Add(const Key& key);

  std::map<Key, Image> images;
  std::vector<std::unique_ptr<DynamicTexture>> pages;
  size_t page = 0;
  /// The next free place on that page, and the height of the row that it is in.
  int x = 0, y = 0, rowHeight = 0;
  int64_t frame = -1;
};

}  // namespace engine
