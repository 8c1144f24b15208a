/*
 * Checks the school's smaller controllers one at a time: the hall clock, the trophy case, the
 * newspaper at the door, the binoculars and the janitor's window. Most steps go through touches
 * and swipes, while a few set a node or call a handler directly to start from a later point of the
 * story. Several checks fall in the middle of a motion, so their waits have to stay shorter than
 * that motion.
 */
#include "school_stage.h"
#include "story/05_school/binoculars_drag.h"
#include "story/05_school/janitors_room_control.h"
#include "story/05_school/keys_newspaper_control.h"
#include "story/05_school/picture_control.h"

namespace test {
namespace {

using namespace story::school;

struct ControllersTest : SchoolStage {
  /// Carries the binoculars so that their view lies over the light above the hills, and lets go.
  void AimBinocularsAtTheLight() {
    const Vec2 light = Where("ufo_spot"), finger = Where("binoculars");
    Press(finger);
    // The binoculars shift against the finger once they are picked up, so the offsets are measured
    // after two steps and not before the press.
    Step(2);
    const Vec2 view = Where("binoculars_view") - Where("binoculars"), lift = Where("binoculars") - finger;
    // The finger must stop short by both offsets. If the view lies 1 above the binoculars and they
    // hang 0.5 above the finger, it stops 1.5 below the light.
    MoveTo(light - view - lift, 0.5);
    Release();
    Step(2);
  }
};

TEST_F(ControllersTest, TheHallClockKeepsLocalTimeToTheMillisecond) {
  // 15:30:00.5 by the machine's clock, which stands on UTC.
  PlayInside();
  machine.unixTime = 1'699'975'800.5;
  Step();
  // Clockwise angles are negative. At 15:30 the hour hand stands at 3.5 x 30 = 105 degrees, the
  // minute hand at 30 x 6 plus 0.05 for the half second, and the second hand at 0.5 x 6 = 3. The
  // wider tolerance of 0.15 degrees is 0.025 seconds, room for the step just taken.
  EXPECT_NEAR(Find("hour_hand")->LocalAngle(), -105, 0.01);
  EXPECT_NEAR(Find("minute_hand")->LocalAngle(), -180.05, 0.01) << "it goes on with the seconds";
  EXPECT_NEAR(Find("second_hand")->LocalAngle(), -3, 0.15);
}

TEST_F(ControllersTest, TheCaseOpensOnlyWithEveryLatchOpenAndShutsThemWhenComeBackTo) {
  PlayInside();
  const auto glass = Find<ItemInter>("case_glass");
  const auto latches = Find<PictureControl>("case");
  // Latch 1 is tapped twice and ends shut, so two of the three are open and the glass stays locked
  // until the next tap.
  for (const int latch : {0, 1, 1, 2}) Touch(fmt::format("latch_{}", latch));
  EXPECT_FALSE(glass->IsInteractionEnabled()) << "a second tap shuts a latch again";
  EXPECT_FLOAT_EQ(Find("latch_1")->LocalAngle(), 0);
  Touch("latch_1");
  EXPECT_TRUE(glass->IsInteractionEnabled());
  EXPECT_FLOAT_EQ(Find("latch_1")->LocalAngle(), -90);

  // Leaving for outside and coming in again shuts the latches, so all three are needed once more
  // before the glass slides up.
  Go("hallway/exit_button");
  Go("vent_enter");
  Step(2);
  EXPECT_FALSE(latches->IsLockOpen(0) || glass->IsInteractionEnabled());
  for (const int latch : {0, 1, 2}) Touch(fmt::format("latch_{}", latch));
  Swipe(Where("case_glass"), {0, 2});
  Wait(0.6);
  EXPECT_TRUE(CanTouch("trophy"));
}

TEST_F(ControllersTest, TheNewspaperGoesUnderTheDoorAndBackOnlyOneWayAtATime) {
  Play("School");
  SwitchSides();
  Find("paper_at_door")->SetActive(true);
  const auto paper = Find<KeysNewspaperControl>("front");
  const Vec2 home = Where("paper_at_door");
  Swipe(home, {-2, 0});
  Wait(0.6);
  EXPECT_TRUE(IsNear("paper_at_door", home));
  Swipe(home, {2, 0});
  // The way back is tried 0.2 seconds into the slide. It must be dropped and not kept for later,
  // so the paper still ends under the door.
  Wait(0.2);
  Swipe(Where("paper_at_door"), {-2, 0});
  Wait(0.5);
  EXPECT_TRUE(paper->IsPaperUnderDoor()) << "a swipe while it moves changes nothing";
  EXPECT_TRUE(Find("paper_under_door_in")->IsActive());
  Find<ItemInter>("paper_at_door")->EnableInteraction(false);
  EXPECT_FALSE(CanTouch("paper_keys")) << "nothing to take while the paper is under the door";
}

TEST_F(ControllersTest, TheBinocularsStayWhereTheyAreLetGoAndTellWhenTheLightIsInView) {
  PlayInside({"jar"});
  Go("to_office");
  SkipTalk();
  const auto binoculars = Find<BinocularsDrag>("binoculars");
  int appeared = 0, disappeared = 0;
  binoculars->OnUfoAppeared.Add(this, [&] { ++appeared; });
  binoculars->OnUfoDisappeared.Add(this, [&] { ++disappeared; });
  AimBinocularsAtTheLight();
  EXPECT_EQ(appeared, 1);
  EXPECT_TRUE(Shows("balloon"));
  EXPECT_FLOAT_EQ(Find("binoculars")->LocalScale().x, 1) << "back to its own size";
  const Vec2 left = Where("binoculars");
  Wait(1);
  EXPECT_TRUE(IsNear("binoculars", left)) << "it stays where it was let go";
  // The balloon is taken while in view. Moving away must then report the light lost once, without
  // a second appearance.
  Touch("balloon");
  Wait(2);

  Press(Where("binoculars"));
  MoveTo(Where("binoculars") + Vec2(3, 1), 0.4);
  Release();
  Step(2);
  EXPECT_EQ(disappeared, 1);
  EXPECT_EQ(appeared, 1);
}

TEST_F(ControllersTest, AFoundBalloonIsNotSeenAgainAfterARestart) {
  PlayInside({"balloon"});
  Go("to_office");
  SkipTalk();
  AimBinocularsAtTheLight();
  EXPECT_FALSE(CanTouch("balloon"));
}

TEST_F(ControllersTest, TheJanitorsWindowOpensWithItsHandleAndDropsTheNewspaper) {
  Play("School");
  SwitchSides();
  Go("to_playground");
  SkipTalk();
  EXPECT_TRUE(Shows("shed_window_closed") && !Shows("shed_window_open_2"));
  // The handler stands in for carrying the handle to the window. From here the side is blocked at
  // 0.2 seconds, the window has changed by 0.7, and the paper has landed by 1.3.
  Find<JanitorsRoomControl>("playground")->OnWindowHandlePlaced();
  Wait(0.2);
  EXPECT_FALSE(CanTouch("oak")) << "the side takes no touch while the window swings";
  Wait(0.5);
  EXPECT_TRUE(Shows("shed_window_open_2") && !Shows("shed_window_closed") && !Shows("shed_window_open_1"));
  EXPECT_TRUE(CanTouch("sill_paper")) << "the paper may be caught as it falls";
  Wait(0.6);
  EXPECT_TRUE(IsNear("sill_paper", Where("paper_landing")));
}

}  // namespace
}  // namespace test
