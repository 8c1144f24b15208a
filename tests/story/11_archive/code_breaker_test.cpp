/*
 * Checks the scoring and the colour table by themselves, then plays the code game by dragging
 * coloured figures onto the slots of the current line. The fourth figure completes a line, its
 * score is written a moment later and play passes to the next line. The secret is an optional
 * value that is settled only by the first guess or by the skip, so tests dereference it after one
 * of these. It may also change during play, provided that the scores already given stay true.
 */
#include "story/11_archive/code_breaker/code_breaker.h"
#include "archive_stage.h"
#include "story/11_archive/item_clue_archive.h"

namespace test {
namespace {

using namespace story::archive;
using C = FigureColors;

// A score is a pair: colours in the right place, then colours present but elsewhere.
TEST(CodeBreakerScore, CountsRightPlacesFirstAndEachColourOfTheCodeOnce) {
  struct Case {
    Code guess, secret;
    Score score;
  };
  // In the first row the red in front is in place. The second red finds no red left in the code,
  // while blue and green sit elsewhere, which gives {1, 2}. The codes hold pointers to the shared
  // colours, so equal colours are the same object.
  const Case cases[] = {
      {{&C::Red, &C::Red, &C::Blue, &C::Green}, {&C::Red, &C::Blue, &C::Green, &C::Yellow}, {1, 2}},
      {{&C::Red, &C::Blue, &C::Green, &C::Yellow}, {&C::Red, &C::Blue, &C::Green, &C::Yellow}, {4, 0}},
      {{&C::Yellow, &C::Green, &C::Blue, &C::Red}, {&C::Red, &C::Blue, &C::Green, &C::Yellow}, {0, 4}},
      {{&C::White, &C::Black, &C::Pink, &C::Purple}, {&C::Red, &C::Blue, &C::Green, &C::Yellow}, {0, 0}},
      {{&C::Red, &C::Blue, &C::Green, &C::White}, {&C::Red, &C::Blue, &C::Green, &C::Yellow}, {3, 0}},
  };
  for (const auto& [guess, secret, score] : cases) EXPECT_EQ(GetMatchCount(guess, secret), score);
}

TEST(CodeBreakerColours, AreTheTenOfTheTableAndAStrangeChoiceIsWhite) {
  ASSERT_EQ(C::AllColors().size(), 10u);
  EXPECT_EQ(C::AllColors()[9], &C::Purple);
  EXPECT_EQ(C::GetColorIndex(&C::LightBlue), 8);
  // The bytes of the hexadecimal colour are scaled to the range 0 to 1: 0x3E is 62, and 62 / 255
  // is about 0.24.
  EXPECT_EQ(C::Blue.ToColor(), (Color{0x3E / 255.0f, 0x77 / 255.0f, 0xED / 255.0f, 1}));
  // Value 12 lies beyond the ten entries and must give a usable colour, not a read past the table.
  EXPECT_EQ(C::GetFigureColorFromEnum(static_cast<FigureColorChoice>(12)), &C::White);
}

class CodeBreakerTest : public ArchiveStage {
 public:
  // Also called by tests after ReleaseLocation, to start a new game. It fetches the control again,
  // since the old one went with the old location.
  void SetUp() override {
    At("to_codes");
    game = Find<CodeBreakerControl>("codes");
  }
  /// Drops the figures of those colours on the current line's slots, in order, as a finger would.
  Score Guess(const Code& colours) {
    // Kept before the drags, because the fourth figure completes the line and the index moves on;
    // the scores below belong to the line just played.
    const int index = game->PlayerGuessIndex();
    for (int slot = 0; slot < 4; ++slot) {
      // A figure's name holds its line and colour index: red has index 7, so on the first line it
      // is fig_0_7.
      const auto figure = Find<DraggableColorFigure>(fmt::format("fig_{}_{}", index, C::GetColorIndex(colours[slot])));
      Drag(Vec2(figure->node->Position()), Where(fmt::format("slot_{}_{}", index, slot)) - Vec2(0, 1));
    }
    // The score labels are empty until the score has been written, and stoi throws on an empty
    // text.
    Wait(0.6);
    return {std::stoi(Shown(fmt::format("exact_{}", index))), std::stoi(Shown(fmt::format("partial_{}", index)))};
  }

  Ref<CodeBreakerControl> game;
};

TEST_F(CodeBreakerTest, EveryLineOffersAllTenColours) {
  for (int line = 0; line < 6; ++line) {
    // A set drops repeats, so a size of 10 shows that no colour is offered twice in place of
    // another.
    std::set<FigureColorChoice> colours;
    for (const auto& figure : Find<CodeBreakerGuessLineControl>(fmt::format("line_{}", line))->_figures) {
      colours.insert(figure->_colorChoice);
    }
    EXPECT_EQ(colours.size(), 10u) << line;
  }
}

TEST_F(CodeBreakerTest, TheFirstGuessScoresLittleTheSecondNeverWinsAndTheThirdMay) {
  for (int game_ = 0; game_ < 3; ++game_) {
    const Code first{&C::Red, &C::Blue, &C::Green, &C::Yellow};
    const Score one = Guess(first);
    // The code is fitted to the first guess: at most two of its colours may match, in place or
    // not.
    EXPECT_LE(one.first + one.second, 2);
    // A copy, because playing this very code as the second guess makes the game swap it for
    // another.
    const Code secret = *game->AI().GetSecretCode();
    EXPECT_LT(Guess(secret).first, 4);
    EXPECT_NE(*game->AI().GetSecretCode(), secret) << "the second guess that would win changes the code";
    // The replacement has to score the same against the first guess, or the numbers already on the
    // board would be wrong.
    EXPECT_EQ(game->AI().CompareCombinations(first), one) << "and the first guess keeps its score";
    EXPECT_EQ(Guess(*game->AI().GetSecretCode()), (Score{4, 0}));
    EXPECT_FALSE(IsShown("resp_30")) << "a win shows no card";
    ASSERT_TRUE(WaitUntil([] { return IsShown("cipher"); }, 4));
    ReleaseLocation();
    SetUp();
  }
}

TEST_F(CodeBreakerTest, EachScoreShowsItsCardAndAMovedFigureFreesItsSlot) {
  game->AI().SetSecretCode({&C::Red, &C::Blue, &C::Green, &C::Yellow});
  game->SetResponse(0, 4);
  EXPECT_TRUE(IsShown("resp_04"));
  // A card is named after its two numbers, and a new one takes the place of the last.
  game->SetResponse(3, 0);
  EXPECT_TRUE(IsShown("resp_30"));
  EXPECT_FALSE(IsShown("resp_04"));

  const auto line = Find<CodeBreakerGuessLineControl>("line_0");
  Drag(Where("fig_0_7"), Where("slot_0_0") - Vec2(0, 1));
  EXPECT_TRUE(line->IsFilled(0));
  EXPECT_EQ(line->PlayerGuess()[0], &C::Red);
  // Moving the red figure on empties its first slot. An empty slot reads as White in the guess,
  // just like a white figure, so IsFilled is what tells the two apart.
  Drag(Where("fig_0_7"), Where("slot_0_2") - Vec2(0, 1));
  EXPECT_FALSE(line->IsFilled(0));
  EXPECT_EQ(line->PlayerGuess()[0], &C::White);
  EXPECT_TRUE(line->IsFilled(2));
  const Vec2 home = Where("fig_0_2");
  Drag(home, Vec2(0, -9));
  EXPECT_FALSE(line->IsFilled(1));
  EXPECT_TRUE(IsNear("fig_0_2", home)) << "dropped away from the slots, it goes home";
}

TEST_F(CodeBreakerTest, ALineLeftWhileItsScoreIsWrittenShowsItWhenSeenAgain) {
  const Code guess{&C::Red, &C::Blue, &C::Green, &C::Yellow};
  for (int slot = 0; slot < 4; ++slot) {
    const auto figure = Find<DraggableColorFigure>(fmt::format("fig_0_{}", C::GetColorIndex(guess[slot])));
    // The same drags as in Guess, but without its wait, so that the game is closed while the score
    // is still being written.
    Drag(Vec2(figure->node->Position()), Where(fmt::format("slot_0_{}", slot)) - Vec2(0, 1));
  }
  Touch("codes/close_button");
  // Longer than the writing takes, so the score falls due while the game is hidden.
  Wait(0.8);
  ASSERT_FALSE(IsShown("codes"));
  Touch("to_codes");
  Step(2);
  const Score score = game->AI().CompareCombinations(guess);
  EXPECT_EQ(Shown("exact_0"), std::to_string(score.first));
  EXPECT_EQ(Shown("partial_0"), std::to_string(score.second));
}

TEST_F(CodeBreakerTest, RunningOutOfLinesLosesAndTheAgentSaysSoEachTime) {
  const auto clue = Find<ItemClue_Archive>("clue");
  for (int round = 0; round < 2; ++round) {
    for (int line = 0; line < 6; ++line) {
      const Code secret = game->AI().GetSecretCode().value_or(Code{});
      // Never the code: the colours that the code lacks, or after the first guess anything but it.
      Code guess{&C::White, &C::Black, &C::Pink, &C::Purple};
      // Swapping the first two colours of a guess equal to the code leaves two in place and two
      // elsewhere, so the line cannot win.
      if (line > 0 && GetMatchCount(guess, secret).first == 4) guess = {&C::Black, &C::White, &C::Pink, &C::Purple};
      Guess(guess);
    }
    EXPECT_TRUE(game->IsLost());
    // The clue's count of losses survives the restart: 1 after the first round and 2 after the
    // second.
    EXPECT_EQ(clue->LosesCount(), round + 1);
    ASSERT_TRUE(WaitUntil(IsTalking, 2));
    SkipTalk();
    Touch("codes/restart_button");
    EXPECT_EQ(game->PlayerGuessIndex(), 0);
    EXPECT_TRUE(IsShown("fig_0_0"));
    EXPECT_FALSE(IsShown("line_1"));
    EXPECT_EQ(Shown("exact_0"), "");
  }
}

TEST_F(CodeBreakerTest, ThePaidSkipRevealsACodeAndWins) {
  for (const bool afterAGuess : {false, true}) {
    SCOPED_TRACE(afterAGuess ? "after a guess" : "before any guess");
    if (afterAGuess) Guess({&C::Red, &C::Blue, &C::Green, &C::Yellow});
    // Empty in the first pass, and therefore dereferenced only in the pass that made a guess.
    const auto chosen = game->AI().GetSecretCode();
    Touch("codes/skip_button");
    const Code code = *game->AI().GetSecretCode();
    if (afterAGuess) {
      EXPECT_EQ(code, *chosen) << "the code already chosen";
    } else {
      // Without a guess to fit, the code is measured against this fixed row, under the same limit
      // of two shared colours.
      const Score shared = GetMatchCount({&C::Purple, &C::Green, &C::Black, &C::Orange}, code);
      EXPECT_LE(shared.first + shared.second, 2);
    }
    EXPECT_EQ(Find<SpriteRenderer>("code_0")->color, code[0]->ToColor());
    ASSERT_TRUE(WaitUntil([] { return IsShown("cipher"); }, 4));
    ASSERT_TRUE(WaitUntil(IsTalking, 3));
    SkipTalk();
    Touch("cipher");
    ReleaseLocation();
    SetUp();
  }
}

}  // namespace
}  // namespace test
