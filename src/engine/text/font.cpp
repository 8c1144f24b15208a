/*
 * Turns a family's name into its position in the list that `Fonts::Families` gives, and back, so a
 * font is one int to copy and compare.
 */
#include "engine/text/font.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/content/content.h"
#include "engine/text/fonts.h"

namespace engine {

Font Font::Named(std::string_view name) {
  const auto& families = Fonts::Families();
  const auto found = std::ranges::find(families, name, &Fonts::Family::name);
  if (found == families.end()) throw ContentError(fmt::format("There is no font \"{}\"", name));
  Font font;
  font.index = static_cast<int>(found - families.begin());
  return font;
}

// `at` throws when the file lists no family, as a default font holds index 0 regardless.
const std::string& Font::Name() const { return Fonts::Families().at(index).name; }

void Read(Loader&, const Data& data, Font& value) { value = Font::Named(Content::Named(ContentKind::Font, data).name); }

}  // namespace engine
