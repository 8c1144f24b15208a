/*
 * Splits a text into its visible characters, each with the bold, color and alpha in force where it
 * stands. ParseMarkup decodes the bytes, asks Tag::At at each position it reaches, and either
 * skips the tag or keeps the character. Each kind has its own stack, so tags of different kinds
 * may overlap, and the innermost open one of a kind wins.
 */
#include "engine/text/markup.h"

#include <array>
#include <charconv>

#include "engine/text/utf8.h"

namespace engine {
namespace {

// 17 characters. Tag::At looks no further for '>', so a stray '<' does not cause a search through
// a long text.
constexpr size_t kLongestTag = std::size("<color=#rrggbbaa>") - 1;

/// The bytes of "#a82a35" and the like, if there are that many.
std::optional<uint32_t> Hex(std::string_view text, size_t bytes) {
  if (text.size() != 1 + 2 * bytes || text.front() != '#') return {};
  uint32_t value = 0;
  const char* end = text.data() + text.size();
  // The parse has to reach the end, which rejects "#12x456".
  return std::from_chars(text.data() + 1, end, value, 16).ptr == end ? std::optional(value) : std::nullopt;
}

std::optional<Color> ColorOf(std::string_view text) {
  static constexpr std::pair<std::string_view, Color> kNames[] = {{"black", kBlack},   {"white", kWhite},
                                                                  {"red", {1, 0, 0}},  {"green", {0, 0.5, 0}},
                                                                  {"blue", {0, 0, 1}}, {"yellow", {1, 1, 0}}};
  for (const auto& [name, color] : kNames) {
    if (text == name) return color;
  }
  const auto opaque = Hex(text, 3);
  // Six digits are made opaque: "#a82a35" becomes 0xa82a35ff.
  const auto rgba = opaque ? *opaque << 8 | 0xff : Hex(text, 4);
  if (!rgba) return {};
  const auto channel = [&](int shift) { return (*rgba >> shift & 0xff) / 255.0f; };
  return Color{channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace

std::optional<Tag> Tag::At(std::u32string_view text) {
  if (!text.starts_with('<')) return {};
  const size_t close = text.substr(0, kLongestTag).find('>');
  if (close == text.npos) return {};
  const int length = static_cast<int>(close) + 1;
  const std::string inside = utf8::Encode(text.substr(1, close - 1));

  if (inside == "b" || inside == "/b") return Tag{Kind::Bold, inside != "b", length};
  if (inside == "/color") return Tag{Kind::Color, true, length};
  if (inside == "/alpha") return Tag{Kind::Alpha, true, length};
  // Without a '=', npos + 1 wraps to 0 and the value is the whole tag, which neither branch below
  // accepts.
  const std::string value = inside.substr(inside.find('=') + 1);
  if (inside.starts_with("color=")) {
    if (const auto color = ColorOf(value)) return Tag{Kind::Color, false, length, *color};
  } else if (inside.starts_with("alpha=")) {
    if (const auto alpha = Hex(value, 1)) return Tag{Kind::Alpha, false, length, kWhite.WithAlpha(*alpha / 255.0f)};
  }
  return {};
}

std::vector<MarkedCharacter> ParseMarkup(std::string_view text) {
  const std::u32string source = utf8::Decode(text);
  std::vector<MarkedCharacter> characters;
  std::array<std::vector<Color>, 3> open;  // By kind.
  const auto& [bolds, colors, alphas] = open;

  for (int i = 0; i < std::ssize(source);) {
    if (const auto tag = Tag::At(std::u32string_view(source).substr(i))) {
      // Bold pushes a color that is not used, because the depth of its stack is what counts: in
      // "<b><b>x</b>y" the y is still bold.
      auto& stack = open[static_cast<size_t>(tag->kind)];
      if (!tag->closes) stack.push_back(tag->color);
      if (tag->closes && !stack.empty()) stack.pop_back();
      i += tag->length;
    } else {
      // Both i and the stored source count decoded characters, not bytes.
      characters.push_back({source[i], i, !bolds.empty(), colors.empty() ? std::nullopt : std::optional(colors.back()),
                            alphas.empty() ? 1 : alphas.back().a});
      ++i;
    }
  }
  return characters;
}

}  // namespace engine
