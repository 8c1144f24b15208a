#pragma once

#include "engine/text/shaped_text.h"
#include "engine/text/text_style.h"

namespace engine {

/// A shaped text set in a box. Lengths are those of the box, in which a px of the style is `unit`.
struct TextLayout {
  /// A box without a width does not wrap, and one without a height is never too low.
  TextLayout(const ShapedText& text, const TextStyle& style, const Box& box, float unit);

  /// What the text takes at its full size, wrapped at `width` if that is above 0.
  static Vec2 Measure(const ShapedText& text, const TextStyle& style, float width, float unit);

  float size = 0;  ///< In px, after shrinking to fit.
  float em = 0;
  /// How far above the bottom of a character's box it stands.
  float baseline = 0;
  int lineCount = 0;
  bool overflows = false;
  Box bounds;
  std::vector<Box> characters;
};

}  // namespace engine
