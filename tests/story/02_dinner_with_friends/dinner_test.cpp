/*
 * Plays the cafe's jukebox and record close-ups, then the start and the end of the whole location.
 * Most tests reach their close-up through Open, which also talks the player past the cafe's first
 * remarks. The tests of a resumed or finished play pass the list of everything as already found,
 * so nothing has to be collected by hand.
 */
#include "dinner_stage.h"
#include "location/puzzles/drag_to_slots.h"

namespace test {
namespace {

class DinnerTest : public DinnerStage {
 public:
  void Put(std::string_view disk, std::string_view slot) {
    // The disk is let go 1.1 units below the slot's own position, and the second that follows
    // gives it time to settle before anything is checked.
    Drag(Find(disk)->Position(), Vec2(Find(slot)->Position()) - Vec2(0, 1.1f));
    Wait(1);
  }
  static float MusicVolume() { return SoundManager::shared->LocationMusicAudioSource()->Volume(); }

  const std::vector<std::string> everything{"skate", "alarm",       "baseball",   "ring", "bow_tie",
                                            "robot", "mirror_ball", "microphone", "nine", "horseshoe",
                                            "duck",  "pineapple",   "pie"};
};

TEST_F(DinnerTest, TheCafeIsRemarkedOnOnlyTheFirstTime) {
  Play("DinnerWithFriends");
  Go("to_cafe");
  EXPECT_TRUE(IsTalking());
  SkipTalk();
  Go("cafe/exit_button");
  Go("to_cafe");
  EXPECT_FALSE(IsTalking());
}

TEST_F(DinnerTest, OnlyDiscoBringsOutTheMirrorBall) {
  Open("to_jukebox");
  // The first press of a button plays its tune and the second stops it; the equalizer is shown
  // only while nothing plays. Rock twice therefore gives false, then true. The ball comes out with
  // disco, goes when rock is chosen, and stays when disco is merely stopped.
  const struct {
    const char* button;
    bool ball, equalizer;
  } presses[]{{"button_disco", true, false},
              {"button_rock", false, false},
              {"button_rock", false, true},
              {"button_disco", true, false},
              {"button_disco", true, true}};
  for (const auto& [button, ball, equalizer] : presses) {
    Touch(button);
    SkipTalk();
    EXPECT_EQ(IsShown("mirror_ball"), ball) << button;
    EXPECT_EQ(IsShown("equalizer"), equalizer) << button;
  }
  // The last press stopped the tune, so after 1.1 s the display, the light and the picture must be
  // back in their idle state.
  Wait(1.1);
  EXPECT_EQ(Find<SpriteRenderer>("display_default")->color.a, 1);
  EXPECT_EQ(Find<SpriteRenderer>("display_disco")->color.a, 0);
  EXPECT_FALSE(IsShown("light_disco"));
  EXPECT_FLOAT_EQ(Find("picture_disco")->LocalScale().x, 1);
}

TEST_F(DinnerTest, TheJukeboxLeavesAFoundBallAlone) {
  Open("to_jukebox");
  Touch("button_disco");
  Touch("mirror_ball");
  // Another tune would normally hide the ball, but one just found stays in view until its effect
  // has played out. Three seconds later it is gone, and disco no longer brings it back.
  Touch("button_pop");
  EXPECT_TRUE(IsShown("mirror_ball")) << "its effect was cut short";
  Wait(3);
  Touch("button_disco");
  EXPECT_FALSE(IsShown("mirror_ball"));

  ReleaseLocation();
  Open("to_jukebox", {"mirror_ball"});
  Touch("button_disco");
  EXPECT_FALSE(IsShown("mirror_ball"));
}

TEST_F(DinnerTest, TheLocationsMusicGivesWayWhileTheJukeboxIsHeard) {
  Open("to_jukebox");
  Touch("button_jazz");
  SkipTalk();
  EXPECT_EQ(MusicVolume(), 0);
  // The tune plays on behind the closed jukebox, yet the location's music returns to full volume
  // until the close-up is opened again. The last press stops the tune, which gives the music back
  // even with the jukebox open.
  Touch("jukebox/close_button");
  EXPECT_EQ(MusicVolume(), 1);
  Touch("to_jukebox");
  EXPECT_EQ(MusicVolume(), 0);
  Touch("button_jazz");
  EXPECT_EQ(MusicVolume(), 1);
}

TEST_F(DinnerTest, TheCurtainRisesWhenEachBandHasItsRecord) {
  Open("to_records");
  Put("disk_1", "slot_0");
  Put("disk_0", "slot_1");
  EXPECT_FALSE(IsTalking());
  // Only the third disk draws a remark, and the microphone stays hidden because the order is
  // wrong. Putting disk_3 over disk_0 in slot_1 completes the right one: disk_1, disk_3, disk_2.
  // The disks are then locked in place.
  Put("disk_2", "slot_2");
  EXPECT_TRUE(IsTalking());
  SkipTalk();
  EXPECT_FALSE(IsShown("microphone"));

  Put("disk_3", "slot_1");
  EXPECT_TRUE(CanTouch("microphone"));
  EXPECT_FALSE(CanTouch("disk_3"));
  EXPECT_EQ(HintStepOf("microphone"), 2);
}

TEST_F(DinnerTest, AResumedPlayShowsNothingThatWasFoundOrUsedUp) {
  Start("DinnerWithFriends", everything);
  // IsActive asks about the object itself. IsShown would prove little here, since something inside
  // a closed close-up is hidden in any case.
  for (const auto& name : everything) EXPECT_FALSE(Find(name)->IsActive()) << name;
  for (const char* gone : {"bin_lid", "sausage", "dog_target", "cafe/coin", "capsule", "unpaid_crank", "pin", "balloon",
                           "nippers", "crate_target", "foam_low", "safe_door"}) {
    EXPECT_FALSE(Find(gone)->IsActive()) << gone;
  }
  EXPECT_FALSE(Find<Collider>("to_sketch")->IsEnabled());
}

TEST_F(DinnerTest, PhilComesAndGoesAndTheLocationEndsWithoutAnotherLine) {
  Play("DinnerWithFriends", everything);
  ASSERT_TRUE(WaitUntil(IsTalking));
  SkipTalk();
  Go("to_cafe");
  Wait(2);
  EXPECT_FALSE(IsShown("phil"));
  SkipTalk();

  const auto phil = Find<Rig>("phil");
  ASSERT_TRUE(WaitUntil([] { return IsShown("phil"); }));
  EXPECT_EQ(phil->AnimationName(), "Walking");
  EXPECT_FALSE(CanTouch("to_jukebox"));
  ASSERT_TRUE(WaitUntil(IsTalking));
  EXPECT_FALSE(IsShown("footprints"));
  while (!IsShown("footprints") && WaitUntil(IsTalking)) SkipTalk();

  // Phil may have several lines before the footprints appear, so the loop above taps them away and
  // gives up if no further line comes. From here he walks off, mirrored by a negative x scale, and
  // is gone before the closing line.
  Wait(1);
  EXPECT_EQ(phil->AnimationName(), "Walking");
  EXPECT_LT(phil->node->LocalScale().x, 0);
  ASSERT_TRUE(WaitUntil(IsTalking));
  EXPECT_FALSE(IsShown("phil"));
  EXPECT_FALSE(isEnded);
  SkipTalk();
  EXPECT_TRUE(WaitUntil([this] { return isEnded; }, 1));
}

}  // namespace
}  // namespace test
