/*
 * Looks up a font size in a table by scanning its rows in order, and rejects a component whose
 * table is empty.
 */
#include "core/narrative/typing/font_size_fitter.h"

namespace core {

void FontSizeMap::Describe(Type<FontSizeMap>& type) {
  type.Required("charsCount", &FontSizeMap::charsCount).Required("fontSize", &FontSizeMap::fontSize);
}

void FontSizeFitter::Describe(Type<FontSizeFitter>& type) {
  type.Field("fontSizeMapping", &FontSizeFitter::fontSizeMapping);
  type.Check([](FontSizeFitter& self) { Require(!self.fontSizeMapping.empty(), "fontSizeMapping needs a row"); });
}
REGISTER_COMPONENT(FontSizeFitter);

float FontSizeFitter::GetFontSize(int charsCount) const {
  // The rows must ascend by charsCount, as nothing sorts them. With a size of 40 up to 50
  // characters and 32 up to 100, a text of 51 gets 32, and so does one of 300.
  for (const FontSizeMap& row : fontSizeMapping) {
    if (row.charsCount >= charsCount) return row.fontSize;
  }
  return fontSizeMapping.at(fontSizeMapping.size() - 1).fontSize;
}

}  // namespace core
