/*
 * Tunes the radio's three digits, which a swipe moves round and seven segment buttons edit in the
 * middle place. The game starts at 6 4 9 and ends at 9 4 6, so the outer digits must each be
 * brought to the middle, changed and brought home. The fixture opens the radio and counts
 * OnGameFinished, which has to fire once however the number is reached. A turn takes time, and the
 * skip and restart tests act while one is still running.
 */
#include "school_stage.h"
#include "story/05_school/digits/digit_display_controller.h"

namespace test {
namespace {

using namespace story::school;
using Reading = std::vector<int>;

class DigitsTest : public SchoolStage {
 protected:
  void SetUp() override {
    PlayInside({"jar"});
    Go("to_office");
    SkipTalk();
    Open("to_radio");
    game = Find<DigitDisplayController>("radio");
    game->OnGameFinished.Add(this, [this] { ++finishes; });
  }
  // The swipe is centred on the display: by = 3 runs from 1.5 left of it to 1.5 right. The default
  // wait lets the turn finish, and a short one such as 0.1 returns while it still runs.
  void Turn(float by, double settle = 0.85) {
    Swipe(Where("display") + Vec2(-by / 2, 0), {by, 0});
    Wait(settle);
  }
  void Press(std::initializer_list<int> segments) {
    for (const int segment : segments) Touch(fmt::format("seg_button_{}", segment));
  }
  static Reading Order() {
    Reading xs;
    // Rounding keeps a tiny error left by a motion from making two equal orders differ.
    for (int i = 0; i < 3; ++i) xs.push_back(int(std::lround(Find(fmt::format("digit_{}", i))->LocalPosition().x)));
    return xs;
  }

  Ref<DigitDisplayController> game;
  int finishes = 0;
};

TEST_F(DigitsTest, ADigitReadsByItsOuterSegmentsAndNeverReadsEight) {
  const auto digit = Find<Digit>("digit_1");
  const struct {
    Digit::State state;
    int value;
  } cases[]{{{1, 1, 1, 1, 1, 1, 1}, 0}, {{1, 1, 1, 0, 1, 1, 1}, 0}, {{1, 1, 1, 1, 0, 1, 1}, 9},
            {{0, 0, 1, 0, 0, 1, 0}, 1}, {{0, 0, 1, 1, 0, 1, 0}, 1}, {{1, 0, 0, 0, 0, 0, 1}, -1}};
  // Segment 3, the middle one, has no say: all seven lit read as 0, and a 1 reads the same with it
  // on or off. A pattern that matches no digit gives -1.
  for (const auto& [state, value] : cases) {
    digit->SetState(state);
    EXPECT_EQ(digit->GetValue(), value);
  }
  digit->SetState({1, 1});
  EXPECT_EQ(digit->GetValue(), -1) << "a state of the wrong length is ignored";
  // Neither toggle may change anything: 3 is the middle segment, and 7 lies past the last index,
  // 6.
  digit->ToggleSegment(3);
  digit->ToggleSegment(7);
  EXPECT_EQ(digit->GetCurrentState(), (Digit::State{1, 0, 0, 0, 0, 0, 1}));
}

TEST_F(DigitsTest, ThreeTurnsBringEveryDigitHomeAndEditsReachOnlyTheMiddle) {
  EXPECT_EQ(game->Reading(), (Reading{6, 4, 9}));
  const Reading home = Order();
  Press({3, 2});
  EXPECT_EQ(game->Reading(), (Reading{6, -1, 9})) << "the middle segment stays; the upper right goes out";
  Press({2});
  Wait(0.5);
  for (int turn = 0; turn < 3; ++turn) {
    Turn(-3);
    // After the third turn the digits are home again, so the checks for a difference hold for the
    // first two turns only.
    if (turn == 2) break;
    EXPECT_NE(Order(), home);
    EXPECT_NE(game->Reading(), (Reading{6, 4, 9}));
  }
  EXPECT_EQ(Order(), home);
  EXPECT_EQ(game->Reading(), (Reading{6, 4, 9}));
}

TEST_F(DigitsTest, TheRadioIsTunedByHandAndSaysSoOnce) {
  Turn(3);
  // Segments 2 and 4 are what sets 6 and 9 apart, so the same two presses make a 9 of the 6 and,
  // later, a 6 of the 9.
  Press({2, 4});
  Turn(-3);
  Turn(-3);
  Press({2, 4});
  // Both digits are already right here, but the display is still turned, and that does not count
  // as tuned.
  EXPECT_EQ(finishes, 0);
  Turn(3);
  EXPECT_EQ(game->Reading(), (Reading{9, 4, 6}));
  EXPECT_EQ(finishes, 1);
  Turn(3);
  Turn(-3);
  EXPECT_EQ(game->Reading(), (Reading{9, 4, 6}));
  EXPECT_EQ(finishes, 1) << "coming back to the number is not a second end";
  ASSERT_TRUE(WaitUntil([] { return Shows("cassette"); }));
}

TEST_F(DigitsTest, ATapOnTheCaseSaysHowTheRadioIsWorkedAndTheDisplayStillTurns) {
  Tap(Where("radio_case") + Vec2(5, -6));
  EXPECT_NE(Remark().find("turns with a swipe"), std::string::npos);
  const Reading before = game->Reading();
  Turn(3);
  EXPECT_NE(game->Reading(), before);
  EXPECT_FALSE(IsTalking());
}

// A skip bought while the display turns is kept for when it stops. The location's blocker is up meanwhile, so it
// comes in as the frame would pass it on.
TEST_F(DigitsTest, ASkipDuringATurnIsKeptAndDrawsTheNumber) {
  const int coins = Service<ResourceManager>().GetResourceCount();
  // The short wait leaves the turn under way. The price is taken at once, though the number is
  // drawn only after the turn.
  Turn(3, 0.1);
  ASSERT_TRUE(game->IsSwiping());
  Find<MiniGameUI>("radio")->SkipBtnClicked();
  EXPECT_EQ(Service<ResourceManager>().GetResourceCount(), coins - Service<GameConfig>().coinsResourceForSkip);
  Wait(5);
  EXPECT_EQ(game->Reading(), (Reading{9, 4, 6}));
  EXPECT_EQ(finishes, 1);
  EXPECT_TRUE(WaitUntil([] { return Shows("cassette"); }));
}

// A restart stops only the radio's own motion: the display, the tuner and the punch, not the rest of the location.
TEST_F(DigitsTest, ARestartPutsTheDisplayBackAndStopsOnlyItsOwnMotion) {
  const Ref<Node> elsewhere = Find("pencil_cup");
  // Five seconds outlast the turn and the waits before the check, so this motion can have ended
  // early only if the restart stopped it.
  tween::MoveX(elsewhere, elsewhere->Position().x + 1, 5);
  Turn(-3);
  Press({0});
  Wait(0.5);
  Touch("radio/restart_button");
  EXPECT_EQ(game->Reading(), (Reading{6, 4, 9}));
  EXPECT_TRUE(tween::IsTweening(elsewhere));
  Turn(3, 0.2);
  Find<MiniGameUI>("radio")->restartClicked();
  Wait(1);
  EXPECT_NE(game->Reading(), (Reading{6, 4, 9})) << "a restart waits while the display turns";
}

}  // namespace
}  // namespace test
