#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace engine {

/// `<b>`, `<color=#rrggbb>`, `<color=#rrggbbaa>`, `<color=red>`, `<alpha=#aa>`, or what closes one of them.
struct Tag {
  enum class Kind { Bold, Color, Alpha };

  /// The tag that the text starts with. Anything else in angle brackets is just words.
  static std::optional<Tag> At(std::u32string_view text);

  Kind kind;
  bool closes;
  int length;
  Color color;
};

/// A character of a text, with what the tags round it say.
struct MarkedCharacter {
  char32_t code;
  /// Its index in the text with the tags.
  int source;
  bool bold;
  /// In place of the label's own.
  std::optional<Color> color;
  float alpha;
};

/// Tags nest. One that is never closed holds to the end, and a closing tag too many is ignored.
std::vector<MarkedCharacter> ParseMarkup(std::string_view text);

}  // namespace engine
