/*
 * Plays the wires game by carrying the pliers over a wire and letting go. Cutting green_33 and
 * red_67, in either order, wins, and a wrong wire costs the game only when a second wire is cut.
 * The fixture opens the game and counts wins and losses through its events, so that tests can tell
 * one result from two or none. Several tests press skip or restart half way through a cut or the
 * flashing, to prove that the interrupted step has no late effect.
 */
#include "school_stage.h"
#include "story/05_school/common_screen_control.h"
#include "story/05_school/wires/wires_mini_game.h"

namespace test {
namespace {

using namespace story::school;

class WiresTest : public SchoolStage {
 protected:
  void SetUp() override {
    PlayInside();
    Open("to_wires");
    game = Find<WiresMiniGame>("wires");
    // Counted and not just flagged, because an interrupted game could otherwise report its result
    // twice unnoticed.
    game->OnGameWon.Add(this, [this] { ++wins; });
    game->OnGameLost.Add(this, [this] { ++losses; });
  }

  /// Carries the pliers until their jaws are over the wire, and lets go.
  void StartCut(std::string_view wire) {
    Press(Where("pliers"));
    // Lets the pliers take up their carried place before it is measured.
    Step(2);
    // The carried pliers ride dragUpShift above the finger, so the finger has to aim below the
    // wire. With a shift of 1 and jaws 0.2 under the pliers' own position, jawsFromFinger is (0,
    // 0.8), and a wire at (3, 4) needs the finger at (3, 3.2).
    const Vec2 finger = Where("pliers") - Vec2(0, Find<Pliers>("pliers")->dragUpShift * 1.0f);
    const Vec2 jawsFromFinger = Where("pliers_tip") - finger;
    MoveTo(Where(fmt::format("cut_{}", wire)) - jawsFromFinger, 0.3);
    Release();
  }
  void Cut(std::string_view wire) {
    StartCut(wire);
    // Long enough for the snip to finish and reach the game; StartCut alone leaves it under way
    // for the tests that interrupt it.
    Wait(1.2);
  }
  static bool IsCut(std::string_view wire) { return Find<Wire>(fmt::format("wire_{}", wire))->IsCut(); }
  static Color Title() { return Find<SpriteRenderer>("alarm_title")->color; }
  static bool IsAlarmOff() { return Find<CommonScreenControl>("front")->IsAlarmOff; }
  void Skip() {
    Touch("wires/skip_button");
    // One step and no more, so that a test sees the state right after the skip.
    Step();
  }

  Ref<WiresMiniGame> game;
  int wins = 0, losses = 0;
};

TEST_F(WiresTest, RedAndGreenSwitchTheAlarmOffAndTheSheriffIsCalled) {
  Cut("green_33");
  EXPECT_TRUE(IsCut("green_33"));
  EXPECT_EQ(wins, 0);
  Cut("red_67");
  EXPECT_EQ(wins, 1);
  EXPECT_TRUE(IsAlarmOff());
  ASSERT_TRUE(WaitUntil(IsTalking));
  bool isCalled = false;
  for (int tap = 0; tap < 100 && IsTalking(); ++tap) {
    Tap(Vec2(0, 1));
    Wait(0.3);
    // The call may come and go between taps, so a single sight of it is kept.
    isCalled = isCalled || Shows("call");
  }
  EXPECT_TRUE(isCalled) << "the Sheriff is called once Dalvo's line is closed";
  EXPECT_TRUE(WaitUntil([] { return Shows("battery"); }));
  EXPECT_EQ(HintStepOf("battery"), 3);
}

TEST_F(WiresTest, AWrongWireLosesOnlyAtTheSecondCutAndEverythingIsWholeBeforeTheFlashing) {
  const Color title = Title();
  Cut("blue_17");
  EXPECT_TRUE(IsCut("blue_17"));
  EXPECT_EQ(losses, 0);
  // A right wire, but as the second cut beside a wrong one it still loses the game.
  Cut("red_67");
  EXPECT_FALSE(IsCut("blue_17") || IsCut("red_67")) << "restored as the flashing starts";
  EXPECT_LT(Title().a, 1);
  EXPECT_FALSE(CanTouch("wires/close_button"));
  Wait(1.3);
  EXPECT_EQ(losses, 1);
  EXPECT_EQ(Title(), title.WithAlpha(1));
  EXPECT_NE(Remark().find("That was not red"), std::string::npos);
  EXPECT_TRUE(CanTouch("wires/close_button"));

  // Had blue_17 still counted, this would be the second cut and lose again.
  Cut("red_67");
  Cut("green_33");
  EXPECT_EQ(wins, 1) << "the wrong cut was forgotten";
}

TEST_F(WiresTest, ACutWireNeverLightsAndLettingGoElsewhereCutsNothing) {
  Cut("purple_45");
  // Were the same wire counted twice, this would be a second wrong cut: the game would be lost,
  // the wires made whole, and the count below would be 0 instead of 1.
  StartCut("purple_45");
  Wait(0.2);
  EXPECT_TRUE(Find<Pliers>("pliers")->IsInteractionEnabled()) << "no snip over a cut wire";
  Wait(1);
  Press(Where("pliers"));
  MoveTo(Where("pliers") + Vec2(-5, 0), 0.2);
  Release();
  Wait(1.2);
  EXPECT_EQ(std::ranges::count_if(std::vector<std::string>{"red_67", "blue_17", "blue_82", "green_33", "purple_45"},
                                  [](const std::string& wire) { return IsCut(wire); }),
            1);
  EXPECT_TRUE(IsNear("pliers", Find<Pliers>("pliers")->RestPosition()));
}

// The pliers are held by the handles: their jaws, which cut, ride just above the finger, as anything carried does.
TEST_F(WiresTest, TheJawsRideJustAboveTheFingerAndADropOffTheWiresIsAnswered) {
  const Vec2 start = Where("pliers");
  Press(start);
  MoveTo(start + Vec2(-4, 2), 0.3);
  const Vec2 finger = start + Vec2(-4, 2);
  const Vec2 jaws = Where("pliers_tip") - finger;
  EXPECT_LT(std::abs(jaws.x), 0.3f);
  EXPECT_GT(jaws.y, 0.5f);
  EXPECT_LT(jaws.y, 1.3f);
  Release();
  EXPECT_NE(Remark().find("Over a wire"), std::string::npos);
  Wait(1.2);
  Cut("red_67");
  EXPECT_TRUE(IsCut("red_67"));
}

TEST_F(WiresTest, ARestartMidGameForgetsAWrongCut) {
  Cut("blue_82");
  Touch("wires/restart_button");
  EXPECT_FALSE(IsCut("blue_82"));
  Cut("red_67");
  Cut("green_33");
  EXPECT_EQ(wins, 1);
  EXPECT_EQ(losses, 0);
}

// A skip or a restart pressed while a snip is under way drops it: it never reaches the game afterwards.
TEST_F(WiresTest, ASkipDuringAWrongCutStillWins) {
  Cut("blue_17");
  // If this snip reached the game it would be the second wrong cut and a loss.
  StartCut("purple_45");
  Wait(0.3);
  Skip();
  Wait(6);
  EXPECT_EQ(wins, 1);
  EXPECT_EQ(losses, 0);
  EXPECT_FALSE(IsCut("purple_45") || IsCut("blue_17"));
  EXPECT_FALSE(Shows("pliers"));
  EXPECT_TRUE(IsAlarmOff());
}

TEST_F(WiresTest, ARestartDuringACutDropsIt) {
  StartCut("blue_17");
  Wait(0.3);
  Touch("wires/restart_button");
  Wait(1.5);
  EXPECT_FALSE(IsCut("blue_17"));
  EXPECT_FALSE(Find<Pliers>("pliers")->IsCutAnimActive());
  Cut("red_67");
  Cut("green_33");
  EXPECT_EQ(wins, 1);
}

TEST_F(WiresTest, ASkipDuringTheFlashingPutsTheTitleBackAndWins) {
  const Color title = Title();
  Cut("blue_17");
  Cut("blue_82");
  Wait(0.4);
  // An assert, because the rest proves nothing unless the skip falls within the flashing.
  ASSERT_LT(Title().a, 1);
  Skip();
  EXPECT_EQ(Title(), title.WithAlpha(1));
  // Time enough for a leftover flash or a late loss to show itself.
  Wait(6);
  EXPECT_EQ(Title(), title.WithAlpha(1));
  EXPECT_EQ(wins, 1);
  EXPECT_EQ(losses, 0) << "the lost game's end never came";
}

}  // namespace
}  // namespace test
