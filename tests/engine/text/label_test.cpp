/*
 * Checks text from bytes to drawn characters: decoding, line breaking, fitting, alignment, tags,
 * scripts, languages and the glyph atlas. Labels are built in the world in a box given in pixels,
 * or loaded from a scene, and are then judged by their character boxes, sizes and visible text.
 * Indices count characters, not bytes, both in the UTF-8 helpers and in the labels. The tests
 * often change a label's public fields directly and expect the next query to reflect that.
 */
#include "engine/text/label.h"

#include "engine/text/fonts.h"
#include "engine/text/locale.h"
#include "engine/text/utf8.h"
#include "support/stage.h"

namespace test {
namespace {

TEST(Utf8, CountsCharactersAndSurvivesBrokenBytes) {
  const std::string text = "¿Qué。😀!";
  EXPECT_EQ(utf8::Length(text), 7);
  EXPECT_EQ(utf8::At(text, 5), U'😀');
  EXPECT_EQ(utf8::Substring(text, 3, 2), "é。");
  // A length past the end is cut to what is there, whereas At throws for index 7, one past the
  // last character.
  EXPECT_EQ(utf8::Substring(text, 6, 50), "!");
  EXPECT_EQ(utf8::IndexOf(text, "!"), 6);
  EXPECT_EQ(utf8::Encode(utf8::Decode(text)), text);
  // The division sign sits among the lowercase Latin letters in Unicode. Subtracting 32, which is
  // right for its neighbours, would turn it into a multiplication sign.
  EXPECT_EQ(utf8::ToUpper("¿año ÷ é?"), "¿AÑO ÷ É?");
  EXPECT_THROW(utf8::At(text, 7), Error);

  // Cut short, overlong, a surrogate, a stray continuation.
  for (const char* broken : {"\xe3\x80", "\xc0\xaf", "\xed\xa0\x80", "\x80"}) {
    // Every broken byte gives one replacement character, and the valid "a" after it must not be
    // swallowed.
    EXPECT_EQ(utf8::Decode(std::string(broken) + "a"), std::u32string(std::strlen(broken), U'\ufffd') + U"a");
  }
}

class Labels : public Stage {
 public:
  /// In the world, in a box of so many px.
  Ref<Label> Make(std::string_view text, Vec2 size = Vec2(0)) {
    const Ref<Label> label = World::Create("label")->Add<Label>();
    // A hundred pixels make one world unit. The default size of zero gives an empty box, in which
    // nothing wraps.
    label->node->box = Box::Around(Vec2(0), size / 100.0f);
    label->SetText(text);
    return label;
  }

  static std::vector<std::string> Lines(const Label& label) {
    const std::u32string shown = utf8::Decode(label.VisibleText());
    std::vector<std::string> lines;
    for (int i = 0; i < std::ssize(shown); ++i) {
      // A change in the lower edge from one character to the next marks a new line. Spaces and
      // line breaks stay at the end of the line they close.
      if (i == 0 || label.CharacterBox(i).min.y != label.CharacterBox(i - 1).min.y) lines.emplace_back();
      utf8::Append(lines.back(), shown[i]);
    }
    return lines;
  }
};

TEST_F(Labels, WrapsAtWordsAndCutsOnlyWhatCannotFit) {
  using Texts = std::vector<std::string>;
  EXPECT_EQ(Lines(*Make("uno dos tres\ncuatro", {190, 400})), (Texts{"uno dos ", "tres\n", "cuatro"}));
  EXPECT_EQ(Lines(*Make("walkie-talkie", {190, 400})), (Texts{"walkie-", "talkie"}));
  EXPECT_EQ(Make("without a box nothing wraps")->LineCount(), 1);

  const auto thai = Make("นโยบายความเป็นส่วนตัว", {300, 400});
  // Thai puts no spaces between words, so the break has to come from knowing where words end.
  EXPECT_EQ(Lines(*thai), (Texts{"นโยบายความ", "เป็นส่วนตัว"}));
  EXPECT_FALSE(thai->Overflows());

  const auto cut = Make("extraordinariamente", {190, 400});
  EXPECT_GT(cut->LineCount(), 1);
  // The box has height to spare; what counts as overflow here is that a single word had to be cut.
  EXPECT_TRUE(cut->Overflows());
}

TEST_F(Labels, ShrinksToTheLargestSizeThatFits) {
  const auto label = Make("Treinta años en Larkmoor y ni un solo misterio.", {400, 110});
  EXPECT_TRUE(label->Overflows());
  label->minSize = 20;
  EXPECT_FALSE(label->Overflows());

  // FittedSize is read while minSize still allows shrinking. One size larger must overflow with
  // shrinking off, which shows that the fitted size was the largest possible.
  label->size = label->FittedSize() + 1;
  label->minSize = 0;
  EXPECT_TRUE(label->Overflows());

  label->node->box = Box::Around(Vec2(0), label->PreferredSize());
  EXPECT_FALSE(label->Overflows());
  EXPECT_EQ(label->LineCount(), 1);
}

TEST_F(Labels, AlignsInItsBox) {
  const auto label = Make("ab", {400, 200});
  EXPECT_NEAR(label->CharacterBox(0).min.x, -label->CharacterBox(1).max.x, 1e-4);
  EXPECT_NEAR(label->CharacterBox(0).Centre().y, 0, 1e-4);
  label->align = TextAlign::Right;
  label->verticalAlign = TextVerticalAlign::Top;
  // The box is 4 by 2 units around the origin, so its top right corner is (2, 1).
  EXPECT_NEAR(glm::distance(label->CharacterBox(1).max, Vec2(2, 1)), 0, 1e-4);
}

TEST_F(Labels, TagsNestAndAnythingElseIsWords) {
  // The second closing b has nothing to close and vanishes without showing, while "1<2" and "<x>"
  // are no tags and stay as words.
  const auto label = Make("m<b><color=#ff000080>m<color=blue>m</color>m</color></b></b><alpha=#00>m 1<2 <x>");
  label->color = kBlack;
  EXPECT_EQ(label->VisibleText(), "mmmmm 1<2 <x>");
  EXPECT_EQ(label->CharacterColor(0), kBlack);
  EXPECT_EQ(label->CharacterColor(2), (Color{0, 0, 1, 1}));
  // Closing blue returns to the enclosing red, whose alpha of 80 in hex is 128 of 255.
  EXPECT_EQ(label->CharacterColor(3), (Color{1, 0, 0, 128 / 255.0f}));
  EXPECT_EQ(label->CharacterColor(4), kBlack.WithAlpha(0));
  // Offset 10 counts the written text, tags included, and falls inside the first color tag. Just
  // the first m lies before it.
  EXPECT_EQ(label->CharactersBefore(10), 1);

  const auto styled = Make("heavy");
  EXPECT_NE(styled->PreferredSize(), Make("<b>heavy</b>")->PreferredSize());
  styled->bold = true;
  EXPECT_EQ(styled->PreferredSize(), Make("<b>heavy</b>")->PreferredSize());
}

TEST_F(Labels, WritesOtherScriptsInTheirOwnDirection) {
  for (const char* text : {"سياسة الخصوصية", "מדיניות פרטיות", "ยอมรับ", "गोपनीयता नीति", "¿Ñu? «Sí» — “no”…"}) {
    for (const char32_t character : utf8::Decode(text)) {
      EXPECT_TRUE(Fonts::FaceFor(character, Font::Named("heading"), true).Has(character)) << text;
    }
  }
  const auto mixed = Make("אב cd גד");
  const auto x = [&](int index) { return mixed->CharacterBox(index).min.x; };
  // The text starts in Hebrew, so it runs from right to left as a whole: character 0 is rightmost
  // and 7 leftmost. Within it "cd" keeps its own direction, with c at index 3 left of d at 4.
  EXPECT_TRUE(x(7) < x(6) && x(6) < x(3) && x(3) < x(4) && x(4) < x(1) && x(1) < x(0));
}

TEST_F(Labels, FollowsTheLanguageWhichIsRemembered) {
  const auto label = Load(R"(sign: {Label: {text: {en: "Lost {0}", es: "{0} perdido"}}})")->Get<Label>();
  int changes = 0;
  Locale::OnChanged().Add(this, [&](const LocaleInfo&) { ++changes; });
  EXPECT_EQ(label->Text(), "Lost {0}");
  // The first argument is itself the text "{1}". It must come through as written and not be filled
  // in a second time.
  label->SetText(LocalizedString(ParseYaml(R"({en: "{0} of {1}", es: "{1}, {0}"})", "test")).With("{1}", 2.5));
  EXPECT_EQ(label->VisibleText(), "{1} of 2.5");

  Locale::Select("es");
  Locale::Select("es");
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(label->VisibleText(), "2.5, {1}");

  // The frames before the restart give the choice time to be stored.
  Step(2);
  Restart();
  EXPECT_EQ(Locale::Selected().code, "es");
}

TEST_F(Labels, AFullAtlasStartsAfreshButNeverWithinAFrame) {
  const Typeface* face = &Fonts::Face(Font(), true);
  const uint32_t glyph = face->Shape(U"W", 0, 1, false).at(0).id;
  const auto find = [&](int size) { return Fonts::Atlas().Find({face, glyph, size, 0}); };
  const GlyphAtlas::Image first = find(40);
  // A hundred and twenty large sizes are more than one atlas texture holds. An image handed out
  // earlier in the frame must stay valid, so the overflow goes to another texture, and the first
  // is used afresh after the next frame.
  for (int size = 200; size < 320; ++size) ASSERT_LE(find(size).uv.min.y, 1);
  EXPECT_EQ(find(40).uv, first.uv);
  EXPECT_NE(find(319).texture, first.texture);
  Step();
  EXPECT_EQ(find(319).texture, first.texture);
}

TEST_F(Labels, ABrokenTextIsReportedAtLoad) {
  // A text must have exactly the languages in use: a missing es is refused just as an extra fr is.
  const std::pair<const char*, const char*> cases[] = {{"{text: noSuchText}", "noSuchText"},
                                                       {"{text: {en: Hello}}", "\"es\""},
                                                       {"{text: {en: Hi, es: Hola, fr: Salut}}", "\"fr\""},
                                                       {"{font: gothic}", "gothic"}};
  for (const auto& [fields, culprit] : cases) {
    const std::string error = LoadError(fmt::format("sign:\n  Label: {}", fields));
    EXPECT_TRUE(error.find(culprit) != error.npos && error.find(":2:") != error.npos) << error;
  }
}

}  // namespace
}  // namespace test
