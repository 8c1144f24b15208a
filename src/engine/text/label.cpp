/*
 * Draws marked-up text from a chain of cached stages: the text, its shaped glyphs, then their
 * layout. Each stage first asks for the one before it and rebuilds itself if its inputs differ
 * from those it was made from, so fields can change without notice. `Draw` paints shadow, rim and
 * letters from the same layout, with glyph images from the shared atlas.
 */
#include "engine/text/label.h"

#include "engine/text/fonts.h"
#include "engine/text/locale.h"
#include "engine/text/text_layout.h"
#include "engine/text/utf8.h"

namespace engine {

/// Each stage, with what it was made from.
struct Label::Cache {
  void SetText(std::string_view newText) {
    if (text == newText) return;
    text = newText;
    // The layout may stay for now: `Shaped` drops it when it shapes the new text.
    shaped.reset();
  }

  std::string text;
  int locale = -1;

  std::optional<ShapedText> shaped;
  Font font;
  bool bold = false;

  std::optional<TextLayout> layout;
  TextStyle style;
  Box box;
  float unit = 0;
};

void Label::Describe(Type<Label>& type) {
  type.Base<Renderer>().Shorthand("text");
  type.Field("text", &Label::localized).Custom("plain", [](Label& label, Loader&, const Data& data) {
    label.SetText(data.Text());
  });
  type.Field("font", &Label::font).Field("size", &Label::size).Field("minSize", &Label::minSize);
  type.Field("bold", &Label::bold).Field("wrap", &Label::wrap).Field("lineHeight", &Label::lineHeight);
  type.Field("align", &Label::align).Field("verticalAlign", &Label::verticalAlign);
  type.Field("outline", &Label::outline).Field("outlineColor", &Label::outlineColor);
  type.Field("shadow", &Label::shadow).Field("shadowColor", &Label::shadowColor);
  type.HandlerWith<LocalizedString>("SetText", [](Label& label, const LocalizedString& text) { label.SetText(text); });
  type.HandlerWith<Font>("SetFont", [](Label& label, Font font) { label.font = font; });
  type.Check([](Label& label) { Require(label.size > 0, "A label's size must be above 0"); });
}
REGISTER_COMPONENT(Label);

Label::Label() : cache(std::make_unique<Cache>()) {}
Label::~Label() = default;

// A localized text is fetched again only when the selected language has changed. The cache is
// behind a pointer, so a const method can refill it.
const std::string& Label::Text() const {
  if (!localized.IsEmpty() && cache->locale != Locale::SelectedIndex()) {
    cache->locale = Locale::SelectedIndex();
    cache->SetText(localized.Get());
  }
  return cache->text;
}

void Label::SetText(std::string_view text) {
  // Otherwise the next change of language would replace the plain text.
  localized = {};
  cache->SetText(text);
  visibleCount = -1;
}

void Label::SetText(LocalizedString text) {
  SetText(text.Get());
  // Has to follow the call above, which empties `localized`.
  localized = std::move(text);
  cache->locale = Locale::SelectedIndex();
}

const ShapedText& Label::Shaped() const {
  const std::string& text = Text();
  if (!cache->shaped || cache->font != font || cache->bold != bold) {
    // A new text can leave style, box and scale equal, so `Layout` would not notice by itself that
    // its glyphs are outdated.
    cache->layout.reset();
    cache->shaped.emplace(text, font, bold);
    cache->font = font;
    cache->bold = bold;
  }
  return *cache->shaped;
}

const TextLayout& Label::Layout() const {
  const ShapedText& shaped = Shaped();
  // Only the style part is compared, so a change of outline, shadow or `visibleCount` costs no new
  // layout.
  const TextStyle& style = *this;
  if (!cache->layout || cache->style != style || cache->box != node->box || cache->unit != node->artScale) {
    cache->layout.emplace(shaped, style, node->box, node->artScale);
    cache->style = style;
    cache->box = node->box;
    cache->unit = node->artScale;
  }
  return *cache->layout;
}

float Label::FittedSize() const { return Layout().size; }
Vec2 Label::PreferredSize(float width) const { return TextLayout::Measure(Shaped(), *this, width, node->artScale); }
bool Label::Overflows() const { return Layout().overflows; }
int Label::LineCount() const { return Layout().lineCount; }
int Label::CharacterCount() const { return static_cast<int>(Shaped().characters.size()); }
Box Label::CharacterBox(int index) const { return Layout().characters.at(index); }

Color Label::CharacterColor(int index) const {
  const MarkedCharacter& character = Shaped().characters.at(index);
  // The label's own alpha is left out here because `Tint` reports it; only the alpha from the tags
  // is applied.
  const Color own = character.color.value_or(color.WithAlpha(1));
  return own.WithAlpha(own.a * character.alpha);
}

int Label::CharactersBefore(int length) const {
  const auto& characters = Shaped().characters;
  // Needs the characters sorted by `source`. With sources 3 and 4, a length of 4 gives 1.
  return static_cast<int>(std::ranges::lower_bound(characters, length, {}, &MarkedCharacter::source) -
                          characters.begin());
}

int Label::ShownCount() const { return visibleCount < 0 ? CharacterCount() : std::min(visibleCount, CharacterCount()); }

std::string Label::VisibleText() const {
  std::string text;
  for (int i = 0; i < ShownCount(); ++i) utf8::Append(text, Shaped().characters[i].code);
  return text;
}

Box Label::LocalBounds() const {
  const TextLayout& layout = Layout();
  // Accents and tails reach a little beyond their line.
  const Vec2 margin = layout.em * 0.2f + (outline + glm::abs(shadow)) * node->artScale;
  return {layout.bounds.min - margin, layout.bounds.max + margin};
}

void Label::Draw(Painter& painter) {
  // Painted from back to front. The shadow gets the rim too, so it is as wide as the outlined
  // letters.
  if (shadow != Vec2(0)) DrawGlyphs(painter, outline, shadow, shadowColor);
  if (outline > 0) DrawGlyphs(painter, outline, Vec2(0), outlineColor);
  DrawGlyphs(painter, 0, Vec2(0), std::nullopt);
}

void Label::DrawGlyphs(Painter& painter, float rim, Vec2 shift, std::optional<Color> fill) const {
  const TextLayout& layout = Layout();
  const int pixels = GlyphAtlas::SizeFor(layout.em * painter.PixelsPerUnit());
  // Scales the rim from the fitted size to the rendered one, in quarter pixels: a rim of 4 at size
  // 32, rendered at 64, gives 4 / 32 * 64 * 4 = 32, which is 8 pixels.
  const int rimQuarters = static_cast<int>(std::lround(rim / layout.size * pixels * 4));
  const Vec2 lift = shift * node->artScale + Vec2(0, layout.baseline);
  const int shown = ShownCount();

  for (const ShapedText::Glyph& glyph : Shaped().glyphs) {
    // Hidden glyphs are skipped one by one, so the glyphs need not be in reading order.
    if (glyph.character >= shown) continue;
    const Color own = CharacterColor(glyph.character);
    const GlyphAtlas::Image& image = Fonts::Atlas().Find({glyph.face, glyph.id, pixels, rimQuarters});
    if (!image.texture || own.a <= 0) continue;
    // Image boxes are in ems, so the place and size on screen do not depend on the size that was
    // rendered.
    const Vec2 pen = layout.characters[glyph.character].min + lift + glyph.offset * layout.em;
    // Shadow and rim fade with their letter: a fill alpha of 0.5 on a character at 0.4 gives 0.2.
    painter.Rectangle(image.texture, {pen + image.box.min * layout.em, pen + image.box.max * layout.em}, image.uv,
                      fill ? fill->WithAlpha(fill->a * own.a) : own);
  }
}

}  // namespace engine
