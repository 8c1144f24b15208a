#pragma once

#include "engine/base/enum_names.h"
#include "engine/text/font.h"

namespace engine {

enum class TextAlign { Left, Center, Right };
ENUM_NAMES(TextAlign, Left, Center, Right)

enum class TextVerticalAlign { Top, Middle, Bottom };
ENUM_NAMES(TextVerticalAlign, Top, Middle, Bottom)

/// All that decides where the letters of a text go. Sizes are px of a drawing, so 48 means the same in the world and
/// under a `Canvas`.
struct TextStyle {
  Font font;
  float size = 48;
  /// Above 0, the text shrinks from `size` down to this until it fits its box.
  float minSize = 0;
  bool bold = false;
  bool wrap = true;
  /// The height of a line, in sizes.
  float lineHeight = 1.2f;
  TextAlign align = TextAlign::Center;
  /// More lines than the box holds always start at its top.
  TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;

  bool operator==(const TextStyle&) const = default;
};

}  // namespace engine
