#pragma once

#include <vector>

#include "engine/text/font.h"
#include "engine/text/markup.h"
#include "engine/text/typeface.h"

namespace engine {

/// A text as glyphs, in ems: all the work that does not depend on its size or its box.
struct ShapedText {
  struct Character : MarkedCharacter {
    /// Of characters that are written together, such as a letter and its accents, the first has the whole width.
    float advance = 0;
    bool startsCluster = false;
    /// How deep it lies in changes of direction; odd is right to left.
    int level = 0;
  };

  struct Glyph {
    const Typeface* face;
    uint32_t id;
    int character;
    /// From the left end of that character's baseline.
    Vec2 offset;
  };

  ShapedText() = default;
  ShapedText(std::string_view text, Font font, bool bold);

  std::vector<Character> characters;  ///< In reading order.
  std::vector<Glyph> glyphs;
  float capHeight = 0;
};

}  // namespace engine
