/*
 * Sets a shaped text in a box: chooses the size, breaks the lines and gives each character a
 * rectangle. Shaped lengths are in ems, so trying another size only changes the room in ems and
 * needs another pass over the lines, not new shaping. The constructor shrinks until Fits agrees,
 * measures the extent at that size to align the block, and then walks the lines again with the
 * same wrap width, from the top down.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <utility>

#include "engine/text/line_breaks.h"

namespace engine {
namespace {

constexpr float kSizeStep = 0.5f;
// Absorbs rounding, as when a box of exactly the measured size is divided by the em again.
constexpr float kSlack = 0.01f;  ///< Ems.

/// In ems.
struct Extent {
  float width = 0;
  int lines = 0;
  bool cutsWord = false;
};

float WrapWidth(const TextStyle& style, float ems) {
  return style.wrap && ems > 0 ? ems : std::numeric_limits<float>::infinity();
}

Extent ExtentOf(const ShapedText& text, float wrapWidth) {
  Extent extent;
  ForEachLine(text, wrapWidth, [&](const TextLine& line) {
    extent = {std::max(extent.width, line.width), extent.lines + 1, extent.cutsWord || line.cutsWord};
  });
  return extent;
}

bool Fits(const ShapedText& text, const TextStyle& style, Vec2 room) {
  const Extent extent = ExtentOf(text, WrapWidth(style, room.x));
  // Centred text may leave out the blank that its first and last lines have above and below them.
  const float blank = style.verticalAlign == TextVerticalAlign::Middle ? std::max(style.lineHeight - 1, 0.0f) : 0;
  return !extent.cutsWord && (room.x <= 0 || extent.width <= room.x + kSlack) &&
         (room.y <= 0 || extent.lines * style.lineHeight - blank <= room.y + kSlack);
}

/// The line's characters from left to right: each run of a level or deeper is turned round, deepest first.
std::vector<int> VisualOrder(const ShapedText& text, const TextLine& line) {
  std::vector<int> order(line.end - line.begin);
  std::iota(order.begin(), order.end(), line.begin);
  int deepest = 0;
  for (const int i : order) deepest = std::max(deepest, text.characters[i].level);

  // With levels 0 1 2 2, characters 0 1 2 3 become 0 1 3 2 at level 2 and 0 2 3 1 at level 1, so
  // the deepest pair reads left to right again.
  for (int level = deepest; level > 0; --level) {
    const auto isInside = [&](int i) { return text.characters[i].level >= level; };
    for (auto run = order.begin(); (run = std::find_if(run, order.end(), isInside)) != order.end();) {
      const auto end = std::find_if_not(run, order.end(), isInside);
      std::reverse(std::exchange(run, end), end);
    }
  }
  return order;
}

/// 0 for the first of three alignments, a half for the middle one, 1 for the last.
template <class Align>
float Share(Align align) {
  // Relies on the order of the enumerators in TextAlign and TextVerticalAlign.
  return static_cast<int>(align) * 0.5f;
}

}  // namespace

TextLayout::TextLayout(const ShapedText& text, const TextStyle& style, const Box& box, float unit)
    : size(std::max(style.size, kSizeStep)), characters(text.characters.size()) {
  const Vec2 room = box.Size();
  // Without a minSize the least is the size itself, so the loop below tests once and never
  // shrinks.
  const float least = style.minSize > 0 ? style.minSize : size;
  // The test comes before the size check, so overflows always describes the final size. From 48
  // with a minSize of 47.2 it tries 48, 47.5 and 47.2.
  while ((overflows = !Fits(text, style, room / (size * unit))) && size > least) {
    size = std::max(size - kSizeStep, least);
  }

  em = size * unit;
  const float pitch = em * style.lineHeight;
  const float wrapWidth = WrapWidth(style, room.x / em);
  const Extent extent = ExtentOf(text, wrapWidth);
  const auto leftOf = [&](float ems) { return box.min.x + (room.x - ems * em) * Share(style.align); };
  lineCount = extent.lines;
  // Centres the height of a capital in the line: a pitch of 1.2 ems and capitals of 0.7 leave 0.25
  // below.
  baseline = (pitch - text.capHeight * em) / 2;

  const float spare = room.y - lineCount * pitch;
  const bool runsOver = overflows && lineCount > 1 && room.y > 0 && spare < 0;
  // Centred text that fits only without its outer blank has a negative spare too, and then rises
  // above the box by half of it.
  float top = box.max.y - (runsOver ? 0 : spare * Share(style.verticalAlign));
  bounds = {{leftOf(extent.width), top - lineCount * pitch}, {leftOf(extent.width) + extent.width * em, top}};
  ForEachLine(text, wrapWidth, [&](const TextLine& line) {
    float x = leftOf(line.width);
    for (const int i : VisualOrder(text, line)) {
      characters[i].min = {x, top - pitch};
      x += text.characters[i].advance * em;
      characters[i].max = {x, top};
    }
    // What the line ends in gets boxes without width at its right end, so each character has a
    // place on its line.
    for (int i = line.end; i < line.next; ++i) characters[i] = {{x, top - pitch}, {x, top}};
    top -= pitch;
  });
}

Vec2 TextLayout::Measure(const ShapedText& text, const TextStyle& style, float width, float unit) {
  const float em = style.size * unit;
  const Extent extent = ExtentOf(text, WrapWidth(style, width / em));
  return Vec2(extent.width, extent.lines * style.lineHeight) * em;
}

}  // namespace engine
