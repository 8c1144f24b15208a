/*
 * Rewrites Unicode Hindi as the codes of a legacy font in three passes. Letters with a nukta are
 * first joined into single codes, then each syllable is put into the order in which it is drawn,
 * and last the table replaces shapes by codes. The order is fixed: the second pass knows a
 * consonant by one code, and the third leaves Latin codes in which no syllable can be recognised.
 */
#include "game/consent/unicode_to_kruti.h"

#include <span>

#include "engine/text/utf8.h"

namespace game {
namespace {

using namespace engine;

struct Pair {
  std::string_view unicode, glyphs;
};

constexpr char32_t kRa = U'\u0930';
constexpr char32_t kShortI = U'\u093f';
constexpr char32_t kVirama = U'\u094d';
// Private codes, for two shapes that Unicode tells apart by their place alone.
constexpr char32_t kReph = U'\ue000';
constexpr char32_t kVisibleVirama = U'\ue001';

// Without this pass the nukta would stand between a letter and its virama, and InDrawingOrder
// would not see that the letter joins the next.
constexpr Pair kNuktaLetters[] = {{"\u0928\u093c", "\u0929"}, {"\u0930\u093c", "\u0931"}, {"\u0915\u093c", "\u0958"},
                                  {"\u0916\u093c", "\u0959"}, {"\u0917\u093c", "\u095a"}, {"\u091c\u093c", "\u095b"},
                                  {"\u0921\u093c", "\u095c"}, {"\u0922\u093c", "\u095d"}, {"\u092b\u093c", "\u095e"},
                                  {"\u092f\u093c", "\u095f"}};

// Replaced in this order: a sequence comes before its parts, and a mark before any shape that takes its code.
// clang-format off
constexpr Pair kGlyphs[] = {
    // Punctuation
    {"(", "¼"}, {")", "½"}, {"=", "¾"}, {";", "("}, {",", "]"}, {"-", "&"}, {".", "-"}, {"/", "@"}, {"?", "\\"},
    {":", "%"}, {"‘", "^"}, {"’", "*"}, {"“", "Þ"}, {"”", "ß"}, {"।", "A"},
    // Digits
    {"०", "å"}, {"१", "ƒ"}, {"२", "„"}, {"३", "…"}, {"४", "†"}, {"५", "‡"}, {"६", "ˆ"}, {"७", "‰"}, {"८", "Š"}, {"९", "‹"},
    // Letters that are drawn as one
    {"क्ष्", "{"}, {"क्ष", "{k"}, {"त्र्", "«"}, {"त्र", "="}, {"त्त्", "Ù"}, {"त्त", "Ùk"}, {"ज्ञ", "K"}, {"श्र", "J"},
    {"क्र", "Ø"}, {"द्र", "æ"}, {"प्र", "ç"}, {"फ्र", "Ý"}, {"छ्र", "Nª"}, {"ट्र", "Vª"}, {"ड्र", "Mª"}, {"ढ्र", "<ª"},
    {"द्द", "í"}, {"द्ध", ")"}, {"द्य", "|"}, {"द्व", "}"}, {"ट्ट", "ê"}, {"ट्ठ", "ë"}, {"ड्ड", "ì"}, {"ड्ढ", "ï"},
    {"ह्न", "à"}, {"ह्य", "á"}, {"हृ", "â"}, {"ह्म", "ã"}, {"रु", "#"}, {"रू", ":"}, {"्र", "z"},
    // Half letters
    {"क्", "D"}, {"ख्", "["}, {"ग्", "X"}, {"घ्", "?"}, {"च्", "P"}, {"ज्", "T"}, {"झ्", "÷"}, {"ण्", "."}, {"त्", "R"},
    {"थ्", "F"}, {"ध्", "/"}, {"न्", "U"}, {"प्", "I"}, {"फ्", "¶"}, {"ब्", "C"}, {"भ्", "H"}, {"म्", "E"}, {"य्", "¸"},
    {"ल्", "Y"}, {"व्", "O"}, {"श्", "'"}, {"ष्", "\""}, {"स्", "L"}, {"ह्", "º"},
    {"\u0958्", "D+"}, {"\u0959्", "[+"}, {"\u095a्", "X+"}, {"\u095b्", "T+"}, {"\u095e्", "¶+"},
    // Whole letters
    {"क", "d"}, {"ख", "[k"}, {"ग", "x"}, {"घ", "?k"}, {"ङ", "³"}, {"च", "p"}, {"छ", "N"}, {"ज", "t"}, {"झ", ">"},
    {"ञ", "¥"}, {"ट", "V"}, {"ठ", "B"}, {"ड", "M"}, {"ढ", "<"}, {"ण", ".k"}, {"त", "r"}, {"थ", "Fk"}, {"द", "n"},
    {"ध", "/k"}, {"न", "u"}, {"प", "i"}, {"फ", "Q"}, {"ब", "c"}, {"भ", "Hk"}, {"म", "e"}, {"य", ";"}, {"र", "j"},
    {"ल", "y"}, {"ळ", "G"}, {"व", "o"}, {"श", "'k"}, {"ष", "\"k"}, {"स", "l"}, {"ह", "g"},
    {"\u0929", "u+"}, {"\u0931", "j+"}, {"\u0958", "d+"}, {"\u0959", "[k+"}, {"\u095a", "x+"}, {"\u095b", "t+"},
    {"\u095c", "M+"}, {"\u095d", "<+"}, {"\u095e", "Q+"}, {"\u095f", ";+"},
    // Vowels
    {"अ", "v"}, {"आ", "vk"}, {"इ", "b"}, {"ई", "bZ"}, {"उ", "m"}, {"ऊ", "Å"}, {"ऋ", "_"}, {"ए", ","}, {"ऐ", ",s"},
    {"ऑ", "v‚"}, {"ओ", "vks"}, {"औ", "vkS"},
    // Signs
    {"ा", "k"}, {"ि", "f"}, {"ी", "h"}, {"ु", "q"}, {"ू", "w"}, {"ृ", "`"}, {"ॅ", "W"}, {"े", "s"}, {"ै", "S"},
    {"ॉ", "‚"}, {"ो", "ks"}, {"ौ", "kS"}, {"ं", "a"}, {"ँ", "¡"}, {"ः", "%"}, {"ऽ", "·"}, {"़", "+"}, {"्", "~"},
    {"\ue000", "Z"}, {"\ue001", "~"}};
// clang-format on

bool IsConsonant(char32_t code) { return (code >= 0x915 && code <= 0x939) || (code >= 0x958 && code <= 0x95f); }
/// The vowel signs and the two nasal marks.
bool IsSign(char32_t code) { return (code >= 0x93e && code <= 0x94c) || code == 0x901 || code == 0x902; }

/// Within each syllable, the short i goes to the front and a leading ra, as the reph, to the end.
std::u32string InDrawingOrder(std::u32string_view text) {
  // Past the end this gives a zero, which is no consonant, sign or virama, so the code below can
  // look ahead without checking bounds.
  const auto at = [&](size_t i) { return i < text.size() ? text[i] : U'\0'; };
  // True if the consonant at `i` is tied by a virama to another consonant.
  const auto joinsNext = [&](size_t i) { return at(i + 1) == kVirama && IsConsonant(at(i + 2)); };

  std::u32string ordered;
  for (size_t i = 0; i < text.size();) {
    // Independent vowels, digits, punctuation and stray signs pass through as they are.
    if (!IsConsonant(at(i))) {
      ordered += at(i++);
      continue;
    }
    // A leading ra counts only if it joins a consonant. कर्म is stored as ka, ra, virama, ma; the
    // ra and its virama are skipped, ma is written and the reph follows, which gives "deZ".
    const bool hasReph = at(i) == kRa && joinsNext(i);
    if (hasReph) i += 2;
    const size_t first = i;
    while (joinsNext(i)) i += 2;
    // Here `i` is at the last consonant of the cluster, and the increment steps past it. For स्थ
    // starting at 0, `i` goes from 2 to 3 and the length is 3.
    const std::u32string_view consonants = text.substr(first, ++i - first);

    // The sign is stored after the cluster but drawn before it: हिन्दी becomes "fgUnh", with the
    // "f" of the short i in front.
    if (at(i) == kShortI) ordered += at(i++);
    ordered += consonants;
    // A virama still here joins no consonant, as at the end of a word, so it has to be drawn.
    if (at(i) == kVirama) {
      ordered += kVisibleVirama;
      ++i;
    }
    while (IsSign(at(i))) ordered += at(i++);
    // Comes after the vowel signs as well: र्मी becomes "ehZ", with the reph last.
    if (hasReph) ordered += kReph;
  }
  return ordered;
}

// Each pair runs over the whole text, so what one pair writes the next ones can replace. That is
// why "-" becomes "&" before "." becomes "-"; the other way round, a full stop would end as "&".
std::string ReplaceEach(std::string text, std::span<const Pair> pairs) {
  for (const Pair& pair : pairs) text = utf8::ReplaceAll(text, pair.unicode, pair.glyphs);
  return text;
}

}  // namespace

// Convert a text once only. The result is made of codes that a second pass would replace again:
// "." gives "-", and that would then give "&".
std::string UnicodeToKruti::Convert(std::string_view text) {
  const std::string composed = ReplaceEach(std::string(text), kNuktaLetters);
  return ReplaceEach(utf8::Encode(InDrawingOrder(utf8::Decode(composed))), kGlyphs);
}

}  // namespace game
