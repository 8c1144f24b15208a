#include "engine/text/line_breaks.h"

namespace engine {
namespace {

/// So that a box of exactly the preferred width does not wrap by rounding.
constexpr float kSlack = 1e-3f;

bool IsGap(char32_t c) { return c == ' ' || c == '\t' || c == '\r' || c == 0x200b || c == 0x3000; }
bool IsThai(char32_t c) { return c >= 0xe01 && c <= 0xe5b; }
bool IsThaiConsonant(char32_t c) { return c >= 0xe01 && c <= 0xe2e; }
bool IsThaiLeadingVowel(char32_t c) { return c >= 0xe40 && c <= 0xe44; }

/// Thai has no spaces between words. These are the places where the spelling alone shows that a syllable starts.
bool StartsThaiSyllable(char32_t before, char32_t c, char32_t after) {
  if (!IsThai(before) || IsThaiLeadingVowel(before)) return false;
  if (IsThaiLeadingVowel(c)) return true;
  // Sara a, sara am, the repeat sign and the silencing mark each end one, unless a silent letter follows.
  const bool ended = before == 0xe30 || before == 0xe33 || before == 0xe46 || before == 0xe4c;
  return ended && IsThaiConsonant(c) && after != 0xe4c;
}

bool MayStartLine(const ShapedText& text, int index) {
  const auto& characters = text.characters;
  const char32_t before = characters[index - 1].code, c = characters[index].code;
  const char32_t after = index + 1 < std::ssize(characters) ? characters[index + 1].code : 0;
  const bool afterHyphen = before == '-' && index > 1 && !IsGap(characters[index - 2].code);
  return IsGap(before) || afterHyphen || StartsThaiSyllable(before, c, after);
}

}  // namespace

TextLine BreakLine(const ShapedText& text, int begin, float width) {
  const int count = static_cast<int>(text.characters.size());
  TextLine line{begin, begin, count, 0, false};
  std::optional<TextLine> atWord;
  float pen = 0;

  for (int i = begin; i < count; ++i) {
    const ShapedText::Character& character = text.characters[i];
    if (character.code == '\n') return {begin, line.end, i + 1, line.width, false};
    pen += character.advance;
    if (IsGap(character.code)) continue;

    if (line.end > begin && character.startsCluster) {
      if (MayStartLine(text, i)) atWord = {begin, line.end, i, line.width, false};
      if (pen > width + kSlack) return atWord.value_or(TextLine{begin, line.end, i, line.width, true});
    }
    line.end = i + 1;
    line.width = pen;
  }
  return line;
}

}  // namespace engine
