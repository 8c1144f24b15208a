/*
 * Handles UTF-8 text by characters instead of bytes. Take reads one character and uses up at least
 * one byte even when the bytes are malformed, so loops over it end on any input. Indices are found
 * by walking from the start, so reaching a late character costs more than an early one. Trimming
 * and changes of case go through UTF-32 and back, which turns malformed bytes into U+FFFD.
 */
#include "engine/text/utf8.h"

#include <bit>

#include "engine/base/error.h"

namespace engine::utf8 {
namespace {

constexpr char32_t kReplacement = 0xfffd;

bool IsCharacter(char32_t code) { return code <= 0x10ffff && (code < 0xd800 || code > 0xdfff); }

/// Takes the first character off a text that is not empty.
char32_t Take(std::string_view& text) {
  // The least code that needs each size. Longer spellings are refused: 0xc0 0x80 would give 0,
  // below 0x80.
  static constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  if (lead < 0x80) return lead;

  // The leading ones give the size: 0xc3 has two. A stray continuation byte has one and is
  // refused.
  const size_t size = std::countl_one(lead);
  if (size < 2 || size > 4 || size - 1 > text.size()) return kReplacement;
  char32_t code = lead & (0x7f >> size);
  for (const unsigned char byte : text.substr(0, size - 1)) {
    // Only the lead byte is gone at this point, so 0xc3 followed by 'A' gives U+FFFD and then the
    // 'A'.
    if ((byte & 0xc0) != 0x80) return kReplacement;
    // For 0xc3 0xa9, 3 << 6 | 0x29 is 0xe9, an é.
    code = code << 6 | (byte & 0x3f);
  }
  if (code < kLeast[size] || !IsCharacter(code)) return kReplacement;
  text.remove_prefix(size - 1);
  return code;
}

std::string_view Skip(std::string_view text, int count) {
  for (; count > 0 && !text.empty(); --count) Take(text);
  return text;
}

int IndexOfByte(std::string_view text, size_t byte) {
  // Turns a byte offset into a character index: in "é!" the '!' is at byte 2 but has index 1.
  return byte == std::string_view::npos ? kNotFound : Length(text.substr(0, byte));
}

constexpr char32_t kCaseGap = 'a' - 'A';
bool IsCapital(char32_t c) { return (c >= 'A' && c <= 'Z') || (c >= U'À' && c <= U'Þ' && c != U'×'); }

}  // namespace

int Length(std::string_view text) {
  int length = 0;
  for (; !text.empty(); ++length) Take(text);
  return length;
}

char32_t At(std::string_view text, int index) {
  text = Skip(text, index);
  Require(index >= 0 && !text.empty(), "The index is outside the text");
  return Take(text);
}

std::string Substring(std::string_view text, int start, int count) {
  text = Skip(text, start);
  // What Skip leaves is the part to cut off. A negative count keeps everything to the end.
  if (count >= 0) text.remove_suffix(Skip(text, count).size());
  return std::string(text);
}

int IndexOf(std::string_view text, std::string_view part) { return IndexOfByte(text, text.find(part)); }
int LastIndexOf(std::string_view text, std::string_view part) { return IndexOfByte(text, text.rfind(part)); }

std::u32string Decode(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters += Take(text);
  return characters;
}

std::string Encode(std::u32string_view characters) {
  std::string text;
  for (const char32_t character : characters) Append(text, character);
  return text;
}

void Append(std::string& text, char32_t character) {
  static constexpr unsigned char kLead[] = {0, 0xc0, 0xe0, 0xf0};
  if (!IsCharacter(character)) character = kReplacement;
  // The number of continuation bytes: 0x20ac has 2 and becomes 0xe2 0x82 0xac.
  const int tail = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
  text += static_cast<char>(kLead[tail] | character >> 6 * tail);
  for (int i = tail - 1; i >= 0; --i) text += static_cast<char>(0x80 | (character >> 6 * i & 0x3f));
}

bool IsSpace(char32_t c) {
  return c == ' ' || (c >= '\t' && c <= '\r') || c == 0xa0 || (c >= 0x2000 && c <= 0x200a) || c == 0x3000;
}

std::string Trim(std::string_view text) {
  const std::u32string characters = Decode(text);
  std::u32string_view kept = characters;
  while (!kept.empty() && IsSpace(kept.front())) kept.remove_prefix(1);
  while (!kept.empty() && IsSpace(kept.back())) kept.remove_suffix(1);
  return Encode(kept);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty part would match at 0 forever, so it ends the loop at once. Replacements are not
  // searched again: "aaa" with "aa" to "b" gives "ba".
  for (size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size())) {
    result.append(text.substr(0, at)).append(to);
  }
  return result.append(text);
}

std::string ToUpper(std::string_view text) {
  std::u32string characters = Decode(text);
  // Codes below the gap wrap to huge values, which are no capitals. The ß, ÷ and ÿ stay, since
  // what lies 0x20 below them is not a capital here.
  for (char32_t& c : characters) c -= IsCapital(c - kCaseGap) ? kCaseGap : 0;
  return Encode(characters);
}

std::string ToLower(std::string_view text) {
  std::u32string characters = Decode(text);
  for (char32_t& c : characters) c += IsCapital(c) ? kCaseGap : 0;
  return Encode(characters);
}

}  // namespace engine::utf8
