#pragma once

#include "core/core.h"

namespace core {

struct FontSizeMap {
  static void Describe(Type<FontSizeMap>& type);

  int charsCount = 0;
  float fontSize = 0;
};

/// A font size by the length of a text.
class FontSizeFitter : public Component {
 public:
  static void Describe(Type<FontSizeFitter>& type);

  /// That of the first row with room for so many characters, or else of the last.
  float GetFontSize(int charsCount) const;

  std::vector<FontSizeMap> fontSizeMapping;
};

}  // namespace core
