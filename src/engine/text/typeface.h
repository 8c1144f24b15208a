#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace engine {

/// One font file. Lengths are ems, y up, unless they are said to be pixels. Main thread only.
class Typeface {
 public:
  struct Glyph {
    uint32_t id;
    /// The first of the characters that it helps to write.
    int character;
    float advance;
    Vec2 offset;
  };

  struct Bitmap {
    int width = 0, height = 0;
    /// Its top left corner, in pixels from the pen.
    int left = 0, top = 0;
    std::vector<uint8_t> coverage;
  };

  /// Throws a `ContentError` for a missing or damaged file.
  explicit Typeface(const std::string& path);
  ~Typeface();

  bool Has(char32_t character) const;
  float CapHeight() const;

  /// The glyphs, left to right, for the characters from `begin` up to `end`, which are of one script and direction.
  std::vector<Glyph> Shape(std::u32string_view text, int begin, int end, bool rightToLeft) const;

  /// The glyph with an em of `size` pixels, grown all round by `rim` pixels.
  Bitmap Render(uint32_t glyph, int size, float rim) const;

 private:
  struct Handles;

  std::string file;
  std::unique_ptr<Handles> handles;
};

}  // namespace engine
