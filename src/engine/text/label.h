#pragma once

#include <memory>
#include <string>

#include "engine/draw/renderer.h"
#include "engine/text/localized_string.h"
#include "engine/text/text_style.h"

namespace engine {

struct ShapedText;
struct TextLayout;

/// Words in the object's `box`; without a box they are aligned on its position and do not wrap.
///
///     Label: {text: chestLocked, size: 48, minSize: 36, font: heading, color: "#241a2e", align: Left}
///     Label: {plain: "350", outline: 4}
///
/// `<b>`, `<color=#rrggbb[aa]>` and `<alpha=#aa>` mark words up. A tag's colour takes the place of `color`, whose alpha
/// still fades everything. The style's fields may be set at any time: the layout is redone when it is next asked for,
/// with or without graphics, active or not.
class Label : public Renderer, public TextStyle {
 public:
  static void Describe(Type<Label>& type);
  Label();
  ~Label() override;

  /// With its tags.
  const std::string& Text() const;
  /// Either shows every character again. A localized text follows the language until another text is set.
  void SetText(std::string_view text);
  void SetText(LocalizedString text);

  /// The size that it is drawn at: `size`, or less when it shrinks to fit.
  float FittedSize() const;
  /// In local units: what the text takes at its full `size`, wrapped at `width` if that is above 0.
  Vec2 PreferredSize(float width = 0) const;
  /// Whether the text leaves its box, or a word had to be cut to stay in it.
  bool Overflows() const;
  int LineCount() const;

  // Characters are what is left of the text without its tags, spaces included, in reading order.

  int CharacterCount() const;
  /// In local units, as high as its line.
  Box CharacterBox(int index) const;
  Color CharacterColor(int index) const;
  /// How many characters the first `length` characters of `Text()`, tags included, amount to.
  int CharactersBefore(int length) const;
  /// The characters that show, without tags.
  std::string VisibleText() const;

  Box LocalBounds() const override;
  Color Tint() const override { return kWhite.WithAlpha(color.a); }
  void Draw(Painter& painter) override;

  /// Only so many characters are drawn, each in its final place. Negative: all.
  int visibleCount = -1;
  /// The width of a rim round the letters and the offset of their shadow (y up), in px.
  float outline = 0;
  Color outlineColor{0.14f, 0.10f, 0.18f, 1};
  Vec2 shadow{0};
  Color shadowColor{0.14f, 0.10f, 0.18f, 0.5f};

 private:
  struct Cache;

  const ShapedText& Shaped() const;
  const TextLayout& Layout() const;
  int ShownCount() const;
  /// Every glyph that shows, grown by `rim` px and moved by `shift` px; in its own colour unless one is given.
  void DrawGlyphs(Painter& painter, float rim, Vec2 shift, std::optional<Color> fill) const;

  LocalizedString localized;
  std::unique_ptr<Cache> cache;
};

}  // namespace engine
