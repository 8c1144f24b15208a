#pragma once

#include <string>
#include <string_view>

namespace game {

/// A legacy Hindi font draws Devanagari shapes on Latin codes, strictly from left to right.
struct UnicodeToKruti {
  /// The codes that draw `text` in such a font. Latin letters have no place in it, and would come out as Hindi.
  static std::string Convert(std::string_view text);
};

}  // namespace game
