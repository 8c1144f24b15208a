/*
 * Plays the radio station's television, guitar and microphone, by hand and by paid skip, and
 * checks that each ends with its prize within reach. OpenWithCoins sets the purse and opens a
 * view; TurnRight and Peg make the gestures, and the small static readers fetch what the player
 * would see or hear. Tests that run twice release the location at the end of each pass.
 */
#include "location/mini_game/mini_game.h"
#include "radio_stage.h"
#include "story/08_radio_station/guitar/guitar_controller.h"
#include "story/08_radio_station/tv_controller.h"

namespace test {
namespace {

using namespace story::radio_station;

class MiniGamesTest : public RadioStage {
 public:
  void OpenWithCoins(std::string_view view, int coins = 500) {
    // The purse is filled before the room opens, so a later count under 500 shows that a skip was
    // paid for.
    Prefs::SetInt(FakeSaver::kCoinsKey, coins);
    OpenMusicRoom(view);
  }
  static int Coins() { return Service<ResourceManager>().GetResourceCount(); }

  /// Presses the knob and circles round the press point a whole turn clockwise.
  void TurnRight(std::string_view knob) {
    const Vec2 middle = Where(knob);
    Press(middle);
    // Nineteen points, 20 degrees apart, on a circle of radius 1.2: step 0 lies right of the
    // middle, step 9 at -180 degrees to its left, and step 18 closes the turn. Small moves let the
    // knob follow the direction; a jump of half a turn would have none.
    for (int step = 0; step <= 18; ++step) {
      const float angle = glm::radians(-20.0f * float(step));
      MoveTo(middle + 1.2f * Vec2(std::cos(angle), std::sin(angle)), 0.03);
    }
    Release();
    Step(2);
  }
  static float Gray() { return Find<Rig>("tv_picture")->material.GetFloat("_GrayPhase"); }
  static bool Heartbeat() { return Find<SoundPlayActionUtility>("heartbeat")->IsPlaying(); }

  void Peg(int string, float way) {
    // A way of 1 swipes up and -1 swipes down, one notch of the peg each time.
    Swipe(Where("peg_" + std::to_string(string)), {0, way * 1.2f});
    Wait(0.3);
  }
  static float Pitch(int string) { return Find<TunerControl>("peg_" + std::to_string(string))->Pitch(); }
  static float Needle() { return Find("needle")->LocalAngle(); }
  static bool IsGreen(int string) {
    // Colour is told by comparing sprites with circle_green, which serves as the sample.
    return Find<SpriteRenderer>("circle_" + std::to_string(string))->sprite ==
           Find<SpriteRenderer>("circle_green")->sprite;
  }

  static float Level() { return Find("level_needle")->LocalPosition().x; }
};

TEST_F(MiniGamesTest, TheTelevisionClearsWithBothKnobsAndEndsWithItsFrame) {
  OpenWithCoins("to_tv");
  EXPECT_FLOAT_EQ(Gray(), 1);
  EXPECT_TRUE(Find<SoundPlayActionUtility>("noise")->IsPlaying()) << "the snow hisses";
  Tap(Where("color_knob"));
  EXPECT_FALSE(Find<RotatorWithShader>("color_knob")->IsLocked()) << "a bare tap locks nothing";
  SkipTalk();

  TurnRight("noise_knob");
  EXPECT_TRUE(Find<RotatorWithShader>("noise_knob")->IsLocked());
  EXPECT_LT(Find<SpriteRenderer>("noise")->material.GetFloat("_GlobalAlpha"), 0.15f);
  EXPECT_FALSE(IsShown("teddy"));
  TurnRight("color_knob");
  EXPECT_LT(Gray(), 0.15f);
  EXPECT_TRUE(Heartbeat());
  // Both knobs are locked by now and the picture is presenting itself, so this tap must leave the
  // view open.
  Tap("tv/close_button");
  EXPECT_TRUE(IsShown("tv")) << "held while the picture presents itself";
  ASSERT_TRUE(WaitUntil([] { return IsShown("teddy"); }, 4));
  Wait(0.5);
  EXPECT_FALSE(IsShown("tv/skip_button")) << "the frame's own completion takes the paid buttons away";
  // Solved by hand, the game has cost nothing.
  EXPECT_EQ(Coins(), 500);
  Touch("teddy");
  Wait(2);

  Touch("tv/close_button");
  EXPECT_FALSE(Heartbeat());
  // Closing silences the heartbeat; coming back must bring it on again, but not the hiss, since
  // the noise was already cleared.
  Touch("to_tv");
  Step(2);
  EXPECT_TRUE(Heartbeat());
  EXPECT_FALSE(Find<SoundPlayActionUtility>("noise")->IsPlaying()) << "the noise is gone, and so is its hiss";
}

TEST_F(MiniGamesTest, ASkipAfterOneKnobOrDuringThePresentationStillEndsInTheWin) {
  for (const bool duringPresentation : {false, true}) {
    SCOPED_TRACE(duringPresentation ? "during the presentation" : "after one knob");
    OpenWithCoins("to_tv");
    TurnRight("color_knob");
    // The second knob completes the puzzle, so in the second pass the skip lands on a game already
    // solved and still presenting.
    if (duringPresentation) TurnRight("noise_knob");
    Touch("tv/skip_button");
    EXPECT_FALSE(IsShown("noise"));
    // The skip clears the picture completely, where a turn by hand only has to bring the grey
    // under 0.15.
    EXPECT_FLOAT_EQ(Gray(), 0);
    EXPECT_FALSE(Find<Collider>("noise_knob")->IsEnabled());
    EXPECT_LT(Coins(), 500);
    ASSERT_TRUE(WaitUntil([] { return IsShown("teddy"); }, 5));
    EXPECT_TRUE(WaitUntil([] { return CanTouch("teddy"); }, 5));
    ReleaseLocation();
  }
}

TEST_F(MiniGamesTest, AStringIsTunedByItsPegAndTheGuitarWinsWhenAllAre) {
  OpenWithCoins("to_guitar");
  const auto guitar = Find<GuitarController>("guitar");
  Peg(0, 1);
  EXPECT_NEAR(Pitch(0), 0.9f, 1e-4f) << "a peg turns before any string is chosen";
  EXPECT_FALSE(IsShown("string_name"));
  SkipTalk();

  Touch("select_0");
  EXPECT_EQ(guitar->SelectedIndex(), 0);
  EXPECT_FALSE(CanTouch("select_0"));
  // Choosing the string makes the dial show the pitch its peg was given beforehand.
  EXPECT_NEAR(Needle(), GuitarController::MapValueToAngle(0.9f), 0.01f);
  Peg(0, 1);
  Peg(0, 1);
  EXPECT_TRUE(IsGreen(0));
  EXPECT_NEAR(Needle(), 0, 0.5f);
  // One notch too far puts the string out of tune again, so green marks a narrow range and not a
  // minimum. The swipe back below is needed for the win.
  Peg(0, 1);
  EXPECT_FALSE(IsGreen(0));
  Peg(0, -1);

  // The other strings, each by its own peg while the first stays chosen: the chosen one is what the dial shows.
  const std::pair<int, int> turns[] = {{1, -2}, {2, 2}, {3, -3}, {4, 1}, {5, -1}};
  for (const auto& [string, count] : turns) {
    for (int turn = 0; turn < std::abs(count); ++turn) Peg(string, count > 0 ? 1 : -1);
  }
  EXPECT_FALSE(IsShown("guitar/skip_button"));
  ASSERT_TRUE(WaitUntil([] { return CanTouch("pick"); }, 3));
  EXPECT_FALSE(Find<ItemInter>("peg_3")->IsInteractionEnabled());
}

TEST_F(MiniGamesTest, TheGuitarsPaidSkipWinsWithThePitchesAsTheyAre) {
  OpenWithCoins("to_guitar");
  Touch("select_2");
  Touch("guitar/skip_button");
  EXPECT_LT(Coins(), 500);
  EXPECT_FALSE(IsShown("string_name"));
  // The skip wins without tuning anything: the third string keeps the pitch it started with.
  EXPECT_NEAR(Pitch(2), 0.9f, 1e-4f);
  ASSERT_TRUE(WaitUntil([] { return CanTouch("pick"); }, 3));
  EXPECT_FALSE(Find<ItemInter>("peg_2")->IsInteractionEnabled());
}

TEST_F(MiniGamesTest, TheMicrophonesLevelClimbsStopsAtTheTopAndSinksBack) {
  OpenWithCoins("to_microphone");
  const float rest = Level();
  EXPECT_FALSE(CanTouch("push_button")) << "switched off";
  Touch("power_button");
  Wait(0.5);
  Touch("push_button");
  EXPECT_NEAR(Level(), rest + 1.25f, 0.02f);
  // Seven pushes of 1.25 would go far past the end, so the needle has to be held at 2.8.
  for (int push = 0; push < 6; ++push) Touch("push_button");
  EXPECT_NEAR(Level(), 2.8f, 0.02f) << "no further than the top";
  EXPECT_TRUE(IsShown("cassette") && IsShown("light_3"));
  EXPECT_TRUE(Find<SoundPlayActionUtility>("level_alarm")->IsPlaying());
  // A quarter of a unit a second: back under the last light after 3.2 seconds.
  Wait(3);
  EXPECT_TRUE(IsShown("light_3"));
  Wait(0.4);
  EXPECT_FALSE(IsShown("light_3"));
  EXPECT_FALSE(Find<SoundPlayActionUtility>("level_alarm")->IsPlaying());
  EXPECT_TRUE(CanTouch("cassette")) << "once out, the tape waits to be taken";
}

TEST_F(MiniGamesTest, TheMicrophonesSkipSwitchesItOnAndLeavesTheNeedleAtTheTop) {
  for (const bool whileSinking : {false, true}) {
    SCOPED_TRACE(whileSinking ? "while the needle sinks back" : "at rest");
    OpenWithCoins("to_microphone");
    // The first pass skips with the microphone still switched off, so the skip has to turn it on.
    // The second skips while the needle is being drawn down.
    if (whileSinking) {
      Touch("power_button");
      Wait(0.5);
      Touch("push_button");
      Touch("push_button");
      Wait(0.5);
    }
    Touch("microphone/skip_button");
    EXPECT_LT(Coins(), 500);
    EXPECT_TRUE(IsShown("power_on"));
    Wait(1.6);
    EXPECT_FLOAT_EQ(Level(), 2.8f);
    ASSERT_TRUE(WaitUntil([] { return CanTouch("cassette"); }, 3));
    // In five seconds a needle still sinking would lose 1.25 units and stand near 1.55.
    Wait(5);
    EXPECT_FLOAT_EQ(Level(), 2.8f) << "nothing pulls it back";
    Touch("cassette");
    EXPECT_TRUE(WaitUntil([] { return !IsShown("cassette"); }, 3));
    ReleaseLocation();
  }
}

}  // namespace
}  // namespace test
