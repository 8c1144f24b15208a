/*
 * Turns a marked-up text into glyphs placed in ems. The constructor parses the markup, finds the
 * direction levels paragraph by paragraph, and then shapes one run after another; the levels have
 * to come first, because ShapeRun ends a run where they change. The codes and the characters run
 * in parallel, so one index serves both, and each glyph names its character by that index.
 */
#include "engine/text/shaped_text.h"

#include <fribidi.h>
#include <hb.h>
#include <span>

#include "engine/base/error.h"
#include "engine/text/fonts.h"

namespace engine {
namespace {

void FindDirections(std::u32string_view paragraph, std::span<ShapedText::Character> characters) {
  const int count = static_cast<int>(paragraph.size());
  const auto* codes = reinterpret_cast<const FriBidiChar*>(paragraph.data());
  std::vector<FriBidiCharType> types(count);
  std::vector<FriBidiBracketType> brackets(count);
  std::vector<FriBidiLevel> levels(count);
  // The first strongly directed character decides for the paragraph; without one it is left to
  // right.
  FriBidiParType direction = FRIBIDI_PAR_ON;
  fribidi_get_bidi_types(codes, count, types.data());
  fribidi_get_bracket_types(codes, count, types.data(), brackets.data());
  // The result is the highest level plus one, so 0 can only mean failure.
  Require(fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), count, &direction, levels.data()) != 0,
          "The direction of a text could not be worked out");
  for (int i = 0; i < count; ++i) characters[i].level = levels[i];
}

hb_script_t ScriptOf(char32_t code) { return hb_unicode_script(hb_unicode_funcs_get_default(), code); }

/// Spaces, punctuation, digits and accents belong to whatever they stand in.
bool IsNeutral(hb_script_t script) { return script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED; }

/// Shapes the characters from `begin` on that share a face, a script and a direction. Returns where they end.
int ShapeRun(ShapedText& text, std::u32string_view codes, int begin, Font font, bool bold) {
  auto& characters = text.characters;
  const auto faceOf = [&](int i) { return &Fonts::FaceFor(codes[i], font, bold || characters[i].bold); };
  const Typeface* face = faceOf(begin);
  hb_script_t script = ScriptOf(codes[begin]);

  int end = begin + 1;
  for (; end < std::ssize(codes) && codes[end] >= ' ' && characters[end].level == characters[begin].level; ++end) {
    const hb_script_t next = ScriptOf(codes[end]);
    // An accent stays with its letter if this face has it, even where FaceFor would pick another,
    // since a separate run would shape it apart.
    if (next == HB_SCRIPT_INHERITED && face->Has(codes[end])) continue;
    if (faceOf(end) != face || (!IsNeutral(next) && !IsNeutral(script) && next != script)) break;
    // A run that opens with neutral characters takes the first real script it meets, so "12 abc"
    // can stay whole.
    if (!IsNeutral(next)) script = next;
  }

  for (const Typeface::Glyph& glyph : face->Shape(codes, begin, end, characters[begin].level % 2 == 1)) {
    ShapedText::Character& character = characters.at(glyph.character);
    // The advance so far places a cluster's second glyph after its first.
    text.glyphs.push_back({face, glyph.id, glyph.character, glyph.offset + Vec2(character.advance, 0)});
    character.advance += glyph.advance;
    character.startsCluster = true;
  }
  return end;
}

}  // namespace

ShapedText::ShapedText(std::string_view text, Font font, bool bold) {
  if (text.empty()) return;
  capHeight = Fonts::Face(font, bold).CapHeight();

  std::u32string codes;
  for (const MarkedCharacter& character : ParseMarkup(text)) {
    characters.push_back({character});
    // One code for each character keeps the indices equal. A tab becomes a space, or it would be
    // skipped below as a control character.
    codes += character.code == '\t' ? U' ' : character.code;
  }

  for (size_t begin = 0, end; begin < codes.size(); begin = end + 1) {
    end = std::min(codes.find('\n', begin), codes.size());
    FindDirections(std::u32string_view(codes).substr(begin, end - begin), std::span(characters).subspan(begin));
  }

  // Control characters, the line feed among them, get no glyph and keep an advance of 0.
  for (int i = 0; i < std::ssize(codes);) {
    const bool isControl = codes[i] < ' ';
    i = isControl ? i + 1 : ShapeRun(*this, codes, i, font, bold);
  }
}

}  // namespace engine
