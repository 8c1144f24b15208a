/*
 * Reads the font families at the first request and opens their typefaces on demand. `Face` and
 * `FaceFor` choose a family and hand it to `Open`, which keeps one typeface per path, so families
 * or weights that name the same file share it.
 */
#include "engine/text/fonts.h"

#include "engine/content/content.h"

namespace engine {
namespace {

// Keeps only what follows the last slash: "a/b/c.ttf" gives "fonts/c.ttf". Without a slash, npos +
// 1 wraps to 0 and the whole text stays.
std::string BakedPath(const Data& source) { return "fonts/" + source.Text().substr(source.Text().rfind('/') + 1); }

std::vector<Fonts::Family> ReadFamilies() {
  const Data file = Content::ReadYaml("config/fonts.yaml");
  std::vector<Fonts::Family> families;
  for (const auto& [name, family] : file.Entries()) {
    family.AllowOnly({"regular", "bold", "fallback"});
    const Data* bold = family.Find("bold");
    const Data* fallback = family.Find("fallback");
    families.push_back({name.Text(), BakedPath(family["regular"]), BakedPath(bold ? *bold : family["regular"]),
                        fallback && fallback->AsBool()});
  }
  return families;
}

}  // namespace

const std::vector<Fonts::Family>& Fonts::Families() {
  if (Get().families.empty()) Get().families = ReadFamilies();
  return Get().families;
}

const Typeface& Fonts::Face(Font font, bool bold) { return Open(Families().at(font.Index()), bold); }

// Fall-backs are tried in file order and the first match wins.
const Typeface& Fonts::FaceFor(char32_t character, Font font, bool bold) {
  const Typeface& own = Face(font, bold);
  if (own.Has(character)) return own;
  for (const Family& family : Families()) {
    if (family.isFallback && Open(family, bold).Has(character)) return Open(family, bold);
  }
  return own;
}

const Typeface& Fonts::Open(const Family& family, bool bold) {
  const std::string& path = bold ? family.bold : family.regular;
  return Get().faces.try_emplace(path, path).first->second;
}

}  // namespace engine
