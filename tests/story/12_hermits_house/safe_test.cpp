/*
 * Plays the safe of the hermit's house from the moment it is opened and checks its display, its
 * two events, the room around it and the hint step. Input comes in two ways: typing goes through
 * the keys on screen and so depends on whether they take touches, while direct calls to the
 * control pass that state by. SetUp subscribes two counters to the right-code and wrong-code
 * events, and the tests read them next to the display to tell a check from mere typing. The last
 * test drops the play that SetUp began and resumes with the safe's find already taken.
 */
#include "hermits_stage.h"
#include "location/mini_game/mini_game.h"
#include "story/12_hermits_house/hermits_house_safe_control.h"

namespace test {
namespace {

using story::hermits_house::HermitsHouseSafeControl;

class HermitsSafeTest : public HermitsStage {
 protected:
  void SetUp() override {
    PlayHouse();
    OpenSafe();
    safe = Find<HermitsHouseSafeControl>("safe_game");
    safe->_OnRightCode.Add(this, [this] { ++rightCodes; });
    safe->_OnWrongCode.Add(this, [this] { ++wrongCodes; });
  }
  static bool KeysTakeTouches() { return CanTouch("key_5"); }

  Ref<HermitsHouseSafeControl> safe;
  int rightCodes = 0, wrongCodes = 0;
};

// The third character sets off the check without the search button: "86" raises nothing, and the
// "2" that makes it "862" raises the right-code event once.
TEST_F(HermitsSafeTest, TheCodeOpensItByItselfOnItsThirdKey) {
  Type("86");
  EXPECT_EQ(Display(), "86");
  EXPECT_EQ(rightCodes, 0);
  Type("2");
  EXPECT_EQ(rightCodes, 1);
  ASSERT_TRUE(WaitUntil([] { return Shows("notebook"); }, 5));
  EXPECT_TRUE(Shows("safe_open"));
  EXPECT_FALSE(Shows("safe_door"));
  EXPECT_EQ(HintStepOf("notebook"), 3);
  Touch("notebook");
  Wait(2);
  Touch("safe_game/close_button");
  Wait(0.6);
  EXPECT_TRUE(Shows("safe_open_wall")) << "the room shows it open";
  EXPECT_FALSE(Find<ClickCatcher>("to_safe")->IsInteractionEnabled());
}

TEST_F(HermitsSafeTest, AWrongCodeHoldsTheKeysAndTheWayOutUntilThePauseClearsIt) {
  Type("861");
  EXPECT_EQ(wrongCodes, 1);
  EXPECT_EQ(Display(), "861") << "shown while the keys are off";
  EXPECT_FALSE(KeysTakeTouches());
  // Talk is tapped away first, so that the touch on the close button tests the hold of the pause
  // and not a line of talk in its way.
  SkipTalk();
  Touch("safe_game/close_button");
  Wait(0.2);
  EXPECT_TRUE(Shows("safe_game")) << "the pause is not walked out of";
  ASSERT_TRUE(WaitUntil(KeysTakeTouches, 3)) << "the scene switches the keys on again";
  EXPECT_EQ(Display(), "");
  Type("862");
  EXPECT_EQ(rightCodes, 1);
}

TEST_F(HermitsSafeTest, ItTakesEightCharactersAtMostAndChecksWhatItShowsTrimmed) {
  // Called as the scene would bind them, whatever the keys' state.
  for (const char* symbol : {" ", "8", "6"}) safe->KeyboardButtonClicked(symbol);
  // The check counts raw characters: " 86" has three, so it is checked, found wrong and then
  // trimmed to "86".
  EXPECT_EQ(wrongCodes, 1) << "three characters are checked";
  EXPECT_EQ(Display(), "86") << "and shown trimmed";
  // The first "1" makes "861", three characters again and the second wrong code. Five more fill
  // the display to eight, and the last three presses are dropped.
  for (int key = 0; key < 9; ++key) safe->KeyboardButtonClicked("1");
  EXPECT_EQ(Display(), "86111111");
  EXPECT_EQ(wrongCodes, 2) << "the trimmed display checks again when a key brings it back to three, and no more after";
  safe->ResetCode();
  // The last symbol adds two characters at once, so the length goes from two to four and passes
  // over the three that would start the check.
  for (const char* symbol : {"8", "6", "2 "}) safe->KeyboardButtonClicked(symbol);
  EXPECT_EQ(rightCodes, 0) << "four characters are not checked by themselves";
  safe->SearchBtnClicked();
  EXPECT_EQ(rightCodes, 1) << "search takes it trimmed";
}

TEST_F(HermitsSafeTest, APaidSkipShowsTheCodeAndWinsWithoutTheRightCodeEvent) {
  const int coins = Service<ResourceManager>().GetResourceCount();
  Touch("safe_game/skip_button");
  EXPECT_EQ(Display(), "862");
  EXPECT_FALSE(Find<Collider>("safe_game/close_button")->IsEnabled() && CanTouch("safe_game/close_button"));
  ASSERT_TRUE(WaitUntil([] { return Shows("notebook"); }, 5));
  EXPECT_EQ(rightCodes, 0);
  EXPECT_TRUE(Shows("safe_open"));
  EXPECT_EQ(Service<ResourceManager>().GetResourceCount(), coins - Service<GameConfig>().coinsResourceForSkip);
  EXPECT_EQ(HintStepOf("notebook"), 3);
}

TEST_F(HermitsSafeTest, APaidSkipDuringAWrongCodesPauseIsNotUndoneByIt) {
  Type("123");
  SkipTalk();
  Touch("safe_game/skip_button");
  ASSERT_TRUE(WaitUntil([] { return Shows("notebook"); }, 5));
  // Leaves time for the end of the wrong code's pause to come, which would empty the display if it
  // still acted after the skip.
  Wait(2);
  EXPECT_EQ(Display(), "862") << "the pause does not clear the skipped code";
  EXPECT_TRUE(CanTouch("notebook"));
  Touch("notebook");
  Wait(2);
  EXPECT_TRUE(Find<Findable>("notebook")->IsFound());
}

TEST_F(HermitsSafeTest, AfterARestartTheSafeStandsOpenAndIsNotOfferedAgain) {
  // SetUp has already started a play, so it is released before the resumed one begins. The
  // fixture's safe belongs to that first play and is not used below.
  ReleaseLocation();
  PlayHouse({"notebook"});
  EXPECT_TRUE(Shows("safe_open_wall"));
  EXPECT_FALSE(Shows("safe_led"));
  EXPECT_FALSE(Find<ClickCatcher>("to_safe")->IsInteractionEnabled());
  EXPECT_EQ(HintStepOf("photo"), 2) << "the door is open again, and its hint step done";
}

}  // namespace
}  // namespace test
