#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/module.h"
#include "engine/text/font.h"
#include "engine/text/glyph_atlas.h"

namespace engine {

/// The families of config/fonts.yaml. A file is read when it is first needed, and kept.
class Fonts : public Module<Fonts> {
 public:
  struct Family {
    std::string name;
    std::string regular, bold;  ///< Paths in the baked content.
    bool isFallback = false;
  };

  static const std::vector<Family>& Families();

  static const Typeface& Face(Font font, bool bold);
  /// The font's own face, unless only a fall-back has the character.
  static const Typeface& FaceFor(char32_t character, Font font, bool bold);

  static GlyphAtlas& Atlas() { return Get().atlas; }

 private:
  static const Typeface& Open(const Family& family, bool bold);

  std::vector<Family> families;
  std::map<std::string, Typeface> faces;
  GlyphAtlas atlas;
};

}  // namespace engine
