/*
 * Checks how a message is cut into pages, typed page by page, fitted with a font size and revealed
 * at a steady pace. The splitter and the font fitter are tested on plain values. The typing and
 * reveal tests run on a stage, where a fixture records each callback so that order and timing can
 * be compared as text.
 */
#include "core/narrative/typing/dialogs_message_splitter.h"
#include "core/narrative/typing/dialogs_text_typing.h"
#include "core/narrative/typing/font_size_fitter.h"
#include "core/narrative/voiced/text_reveal.h"
#include "engine/text/utf8.h"
#include "support/stage.h"

namespace test {
namespace {

using namespace core;
using Texts = std::vector<std::string>;

struct SplitCase {
  const char* message;
  int limit;
  Texts pages;
};

// The limit counts characters, tags included: the last case has 16 visible ones for a limit of 20,
// yet is split. "One. Two." is exactly 9 and stays together. A slash forces a break and is
// dropped, even at the start, where it leaves an empty page. A sentence longer than the limit is
// kept whole.
TEST(MessageSplitter, BreaksBetweenSentences) {
  const SplitCase cases[] = {
      {"Wait... What?! No/Yes.", 10, {"Wait...", " What?! No", "Yes."}},
      {"One. Two. Three.", 9, {"One. Two.", " Three."}},
      {"Hello world", 5, {"Hello world"}},
      {"/abc", 2, {"", "abc"}},
      {"Ñú。Él。Sí。", 6, {"Ñú。Él。", "Sí。"}},
      {"A <b>key</b> here. B <color=#a82a35>x</color>.", 20, {"A <b>key</b> here.", " B <color=#a82a35>x</color>."}},
  };
  for (const auto& [message, limit, pages] : cases) {
    EXPECT_EQ(DialogsMessageSplitter::SplitMessageCustom(message, limit), pages);
  }
}

// Here pages lose their leading space, a slash between words stays, and a tag still open at a
// break is opened again on the next page. A closing quote stays with its sentence even if that
// makes 9 characters for a limit of 8.
TEST(MessageSplitter, EachPageStandsAlone) {
  const SplitCase cases[] = {
      {"Sí/no. ¿Él?", 11, {"Sí/no. ¿Él?"}},
      {"«Ay, no.» ¿Qué?! Ya.", 8, {"«Ay, no.»", "¿Qué?!", "Ya."}},
      {"<b>One. Two.</b> Three.", 8, {"<b>One.", "<b>Two.</b>", "Three."}},
      {"<b>Over.</b>", 8, {"<b>Over.</b>"}},
  };
  for (const auto& [message, limit, pages] : cases) EXPECT_EQ(DialogsMessageSplitter::Pages(message, limit), pages);
}

// Writes all events into one string: brackets around a page, its letters between them and a full
// stop at the end, so "[añil][l]." shows both order and content.
class Typing : public Stage, public ITextTypingListener {
 public:
  void OnLetterTyped(char32_t letter) override { utf8::Append(heard, letter); }
  void OnPartTypingStarted(const std::string&) override { heard += "["; }
  void OnPartTypingFinished(const std::string&) override { heard += "]"; }
  void OnTypingOver() override { heard += "."; }

  std::string heard;
};

TEST_F(Typing, OneTapFinishesAPageAndTheNextTurnsIt) {
  const auto typing = World::Create("typist")->Add<DialogsTextTyping>();
  typing->StartTyping({"replaced"}, this);
  // Starting again before the first letter drops the earlier message altogether. The empty page in
  // the middle is passed over without any events.
  typing->StartTyping({"añil", "", "long page"}, this);
  Wait(0.35);
  EXPECT_EQ(heard, "");
  Wait(2);
  EXPECT_EQ(heard, "[añil]");

  typing->skipOrClose();
  Step();
  // Skipping in mid-page finishes it at once, and the letters not yet typed are not reported: only
  // "l" is heard of "long page".
  typing->skipOrClose();
  Wait(2);
  EXPECT_EQ(heard, "[añil][l]");
  typing->skipOrClose();
  Step();
  EXPECT_EQ(heard, "[añil][l].");
}

// A row covers counts up to and including its own, so 20 gives 40 and 21 gives 30. Beyond the last
// row, as with 60, the last size is used.
TEST_F(Typing, AFontSizeIsThatOfTheFirstRowWithRoom) {
  Load("fitter: {FontSizeFitter: {fontSizeMapping: [{charsCount: 20, fontSize: 40}, {charsCount: 50, fontSize: 30}]}}");
  for (const auto& [count, size] : {std::pair{20, 40}, {21, 30}, {60, 30}}) {
    EXPECT_EQ(Find<FontSizeFitter>("fitter")->GetFontSize(count), size) << count;
  }
}

class Reveals : public Stage {
 public:
  void Start(const std::string& text, float pace, ShowTextMode mode) {
    const auto reveal = TextRevealExtensions::ShowText(label, text, pace, mode);
    TextRevealActionInitializer::OnSymbolTyped(reveal, {this, [this](int) { seen.push_back(label->VisibleText()); }});
    // Invoke comes last because a very short text completes inside it, and callbacks added later
    // would miss that.
    TextRevealActionInitializer::OnComplete(reveal, {this, [this] { ++completed; }})->Invoke();
  }

  Ref<Label> label = World::Create("label")->Add<Label>();
  Texts seen;
  int completed = 0;
};

TEST_F(Reveals, KeepsItsPaceAndEveryLetterInPlace) {
  Start("Sí <b>ya</b>", 0.1f, ShowTextMode::CharacterFixedPosition);
  // Character 4 is the final "a". Its box is taken before it is visible and must be the same at
  // the end.
  const Box place = label->CharacterBox(4);
  Wait(0.9);
  EXPECT_EQ(completed, 0);
  Wait(0.15);
  EXPECT_EQ(completed, 1);
  seen.resize(7);
  // "Sí" appears three more times, as many as the opening tag has characters: tags use up time
  // without showing.
  EXPECT_EQ(seen, (Texts{"S", "Sí", "Sí", "Sí", "Sí", "Sí ", "Sí y"}));
  EXPECT_EQ(label->VisibleText(), "Sí ya");
  EXPECT_EQ(label->CharacterBox(4), place);
  EXPECT_TRUE(TextRevealExtensions::GetActions(label).empty());
}

TEST_F(Reveals, SlowFramesNeitherCutATagNorStallInOne) {
  const std::string plain = "A red word and then a good many more";
  for (const auto mode : {ShowTextMode::Default, ShowTextMode::CharacterFixedPosition}) {
    for (const int charactersToAFrame : {2, 3, 5}) {
      seen.clear();
      // Makes 2, 3 or 5 characters due in each frame, so that a frame can end in the middle of the
      // tag. A cut tag would break the prefix check, and a stall would leave the last text short.
      Start("A <color=#a82a35>red</color> word and then a good many more", kFrame / charactersToAFrame, mode);
      Wait(1);
      for (const std::string& shown : seen) EXPECT_TRUE(plain.starts_with(shown)) << shown;
      EXPECT_GT(seen.back().size(), plain.size() - 2);
    }
  }
}

TEST_F(Reveals, AKilledOneNeverCompletesAndAShortOneDoesAtOnce) {
  Start("Some words", 0.1f, ShowTextMode::Default);
  Wait(0.25);
  TextRevealExtensions::KillActions(label);
  Wait(2);
  // In this mode the label's own text holds only what has been revealed, and killing the reveal
  // leaves it so.
  EXPECT_EQ(label->Text(), "Some");
  EXPECT_EQ(completed, 0);

  Start("é", 0.1f, ShowTextMode::CharacterFixedPosition);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(label->VisibleText(), "é");
}

}  // namespace
}  // namespace test
