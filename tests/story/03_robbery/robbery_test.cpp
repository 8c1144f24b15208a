/*
 * Plays the street, the shop and the back room, following each hidden object from the first touch
 * until it is taken. Many objects can be taken only at certain moments, so the tests wait for an
 * animation or for the item itself to take touches, with a time limit, before they act. Others
 * start from a list of found objects and check that the location is rebuilt to match. Sounds is
 * emptied as it is read, so where it is called decides which stretch of play a count covers.
 */
#include "robbery_stage.h"
#include "story/03_robbery/counter_controller.h"
#include "story/03_robbery/item_clue_robbery.h"
#include "story/03_robbery/manhole_controller.h"
#include "story/03_robbery/napkin_controller.h"
#include "story/03_robbery/police_car.h"
#include "story/03_robbery/turtle.h"

namespace test {
namespace {

using namespace story::robbery;

class RobberyTest : public RobberyStage {
 protected:
  static Ref<PoliceCar> Car() { return Find<PoliceCar>("car_body"); }
  static Ref<Rig> Wilkins() { return Find<Rig>("wilkins"); }
  /// And hears what the open window shows.
  void WindDown() {
    // Each turn hides its own crank and shows the next, so the order matters. The third turn opens
    // the window and starts the talk.
    for (const char* crank : {"crank_0", "crank_1", "crank_2"}) Touch(crank);
    SkipTalk();
  }
  static int Count(const Names& sounds, std::string_view name) {
    return static_cast<int>(std::ranges::count(sounds, name));
  }
};

TEST_F(RobberyTest, TheNapkinCanBeTakenOnlyWhileWilkinsMopsHisBrow) {
  PlayShop();
  EXPECT_FALSE(TakesTouches("napkin"));
  // Wilkins wipes his brow again and again. The napkin takes touches while he plays idle_w_napkin
  // and stops doing so when he puts it into his pocket.
  ASSERT_TRUE(WaitUntil([] { return Playing("wilkins") == "idle_w_napkin"; }, 8));
  Wait(0.1);
  EXPECT_TRUE(TakesTouches("napkin"));
  EXPECT_EQ(Count(Sounds(), "wipe"), 1);
  EXPECT_LT(glm::distance(Where("napkin"), Wilkins()->BonePosition("napkin_item")), 0.05f) << "it is in his hand";
  ASSERT_TRUE(WaitUntil([] { return Playing("wilkins") == "napkin_into_pocket"; }, 4));
  EXPECT_FALSE(TakesTouches("napkin"));

  ASSERT_TRUE(WaitUntil([] { return TakesTouches("napkin"); }, 8));
  Touch("napkin");
  EXPECT_TRUE(Find<Findable>("napkin")->IsFound());
  EXPECT_EQ(Wilkins()->Attachment("napkin_item"), "");
  // The next wipe came within 8 s before; once the napkin is gone he simply stays idle.
  Wait(6);
  EXPECT_EQ(Playing("wilkins"), "idle");
}

TEST_F(RobberyTest, AfterARestartWilkinsHasNoNapkinLeftToWipeWith) {
  PlayShop({"napkin"});
  Sounds();
  // The second round leaves the shop and comes back, since entering the room could also start the
  // wiping again.
  for (int visit = 0; visit < 2; ++visit) {
    Wait(8);
    EXPECT_EQ(Playing("wilkins"), "idle");
    EXPECT_TRUE(Wilkins()->Current()->loop);
    EXPECT_EQ(Wilkins()->Attachment("napkin_item"), "");
    Go("shop/exit_button");
    Go("to_shop");
  }
  EXPECT_EQ(Count(Sounds(), "wipe"), 0);
}

TEST_F(RobberyTest, TheRestoreStopsWilkinsAtOnceEvenMidWipe) {
  PlayShop();
  ASSERT_TRUE(WaitUntil([] { return TakesTouches("napkin"); }, 8));
  Find<NapkinController>("wilkins")->SetNapkinCollected();
  Sounds();
  // There is no Wait before these checks: the call has to cut the wipe short by itself, clear his
  // hand and leave him in a looping idle. The ten seconds that follow show that no wipe was still
  // pending.
  EXPECT_EQ(Playing("wilkins"), "idle");
  EXPECT_TRUE(Wilkins()->Current()->loop);
  EXPECT_FALSE(TakesTouches("napkin"));
  EXPECT_FALSE(Wilkins()->IsShown("napkin_in_hand"));
  Wait(10);
  EXPECT_EQ(Playing("wilkins"), "idle");
  EXPECT_EQ(Count(Sounds(), "wipe"), 0);
}

TEST_F(RobberyTest, WilkinsMovesHisMouthAndTellsTheWholeStoryOnlyOnce) {
  PlayShop();
  // Taps the lines away, and counts those that were his while his face moved with them.
  const auto listen = [this] {
    // A line is counted when his cloud appears, not each time it is seen. Shown, shown, hidden,
    // shown therefore makes two. The limit of 40 turns ends the loop if the talk never does.
    int his = 0;
    bool wasShown = false;
    for (int turn = 0; turn < 40 && IsTalking(); ++turn) {
      if (Shows("wilkins_cloud")) {
        his += wasShown ? 0 : 1;
        wasShown = true;
        EXPECT_EQ(Wilkins()->AnimationName(1), "talk_face");
      } else {
        wasShown = false;
        EXPECT_NE(Wilkins()->AnimationName(1), "talk_face") << "only while his own cloud is open";
      }
      Tap(Vec2(0, 1));
      Wait(0.4);
    }
    return his;
  };
  Touch("counter");
  Step(3);
  // The first talk holds three lines of his among the Sheriff's. Every later question gets a
  // single one.
  EXPECT_EQ(listen(), 3);
  EXPECT_TRUE(Find<CounterController>("counter")->HasToldItAll());
  for (int ask = 0; ask < 4; ++ask) {
    Touch("counter");
    Step(3);
    EXPECT_EQ(listen(), 1) << "one line, and no more of the Sheriff";
  }
  Wait(0.5);
  EXPECT_NE(Wilkins()->AnimationName(1), "talk_face");
}

TEST_F(RobberyTest, TheSirenRunsOnceAndTheRedLampIsTakenOnlyWhenRed) {
  Play("Robbery");
  Touch("red_lamp_early");
  EXPECT_TRUE(IsTalking()) << "a tap on the unlit lamp says what it wants";
  SkipTalk();
  WindDown();
  Sounds();
  // Two touches and a direct call ask for the siren three times, yet only one may be heard.
  Touch("siren_switch");
  Touch("siren_switch");
  Car()->EnableSirene();
  EXPECT_EQ(Count(Sounds(), "siren"), 1);
  EXPECT_FALSE(TakesTouches("red_siren")) << "it starts blue";
  ASSERT_TRUE(WaitUntil([] { return TakesTouches("red_siren"); }, 3));
  // The lamp changes between blue and red, so the item has to stop taking touches again when red
  // passes. The siren sound itself does not start anew with each change.
  ASSERT_TRUE(WaitUntil([] { return !TakesTouches("red_siren"); }, 3));
  EXPECT_EQ(Count(Sounds(), "siren"), 0) << "still the first siren";

  Go("to_shop");
  SkipTalk();
  // Going into the shop stops the siren and coming out starts it again, which is the one new sound
  // counted below. Once the red lamp is taken, neither coming back nor a direct call may start it.
  EXPECT_FALSE(Car()->IsSirenRunning());
  Go("shop/exit_button");
  EXPECT_EQ(Count(Sounds(), "siren"), 1) << "the first one stopped, and another started";
  ASSERT_TRUE(WaitUntil([] { return TakesTouches("red_siren"); }, 5));
  Touch("red_siren");
  EXPECT_TRUE(Find<Findable>("red_siren")->IsFound());
  EXPECT_FALSE(Car()->IsSirenRunning());
  EXPECT_FALSE(Shows("blue_siren"));
  EXPECT_FALSE(Shows("red_lamp_early"));

  Go("to_shop");
  SkipTalk();
  Go("shop/exit_button");
  Car()->EnableSirene();
  Wait(3);
  EXPECT_EQ(Count(Sounds(), "siren"), 0);
}

TEST_F(RobberyTest, AfterARestartWithTheRedLampTakenTheSirenStaysOff) {
  Play("Robbery", {"red_siren"});
  WindDown();
  Sounds();
  // The switch can still be touched, but with the lamp found it must have no effect.
  Touch("siren_switch");
  Wait(3);
  EXPECT_EQ(Count(Sounds(), "siren"), 0);
  EXPECT_FALSE(Car()->IsSirenRunning());
}

TEST_F(RobberyTest, ThreeTurnsOfTheCrankBringTheWindowDown) {
  Play("Robbery");
  const Vec2 shut = Find("car_window")->LocalPosition();
  EXPECT_FALSE(TakesTouches("fingerprint_kit"));
  Touch("crank_0");
  EXPECT_FALSE(Shows("crank_0"));
  EXPECT_TRUE(Shows("crank_1"));
  const Vec2 third = Find("car_window")->LocalPosition();
  Touch("crank_1");
  Touch("crank_2");
  const Vec2 down = Find("car_window")->LocalPosition();
  // One turn lowers the window by a third of its way, so three times the first step must equal the
  // whole distance.
  EXPECT_NEAR(glm::distance(shut, third) * 3, glm::distance(shut, down), 0.01f);
  EXPECT_TRUE(Car()->IsWindowDown());
  // After the third turn the handle is back at its first picture, but without its collider, so the
  // window cannot be wound any further.
  EXPECT_TRUE(Shows("crank_0"));
  EXPECT_FALSE(Find<Collider>("crank_0")->IsEnabled());
  EXPECT_TRUE(TakesTouches("fingerprint_kit"));
  EXPECT_EQ(HintStepOf("fingerprint_card"), 2);
  EXPECT_EQ(HintStepOf("red_siren"), 2);
}

TEST_F(RobberyTest, TheManholeOpensOnlyToTheLockPickAndThenShowsTheTurtle) {
  Play("Robbery");
  Touch("manhole_lid");
  EXPECT_TRUE(IsTalking());
  SkipTalk();
  // The lid's click handler is called directly as well, and without the lock pick it must not open
  // the view.
  Find<ManholeController>("manhole")->OnManholeClick();
  EXPECT_FALSE(Shows("manhole_view"));

  Go("to_shop");
  SkipTalk();
  Go("to_back");
  SkipTalk();
  Collect("lock_pick");
  Go("back_room/exit_button");
  Go("shop/exit_button");
  OpenBackpack();
  Carry("lock_pick_carried", Where("manhole"));
  EXPECT_EQ(HintStepOf("turtle"), 3);
  // The player leaves while the lid is still being opened. The work has to finish within these
  // three seconds although the street is out of view.
  Go("to_shop");
  SkipTalk();
  Wait(3);
  Go("shop/exit_button");
  EXPECT_TRUE(Find<ManholeController>("manhole")->IsOpened()) << "the lid opens though nobody watches";
  EXPECT_FALSE(Shows("lid_tool"));
  Touch("manhole");
  EXPECT_TRUE(Shows("manhole_view"));
  SkipTalk();
  EXPECT_EQ(HintStepOf("turtle"), 4);
}

TEST_F(RobberyTest, TheTurtleComesOutForAWhileAndIgnoresKnocksMeanwhile) {
  Play("Robbery", {});
  // The lid is opened by a direct call and the view switched on by hand, so the test does not
  // depend on the lock pick.
  Find<ManholeController>("manhole")->SetLidOpenedState();
  Find("manhole_view")->SetActive(true);
  SkipTalk();
  const auto turtle = Find<Turtle>("turtle_rig");
  EXPECT_EQ(Playing("turtle_rig"), "hidding_idle");
  EXPECT_FALSE(TakesTouches("turtle"));
  // A knock brings the turtle out after a moment, and it can be taken only while it is out. It
  // then hides by itself, and only after that does a new knock count; one made while it is out
  // changes nothing.
  turtle->OnDoubleClick();
  ASSERT_TRUE(WaitUntil([] { return TakesTouches("turtle"); }, 2));
  EXPECT_EQ(Playing("turtle_rig"), "idle");
  turtle->OnDoubleClick();
  EXPECT_EQ(Playing("turtle_rig"), "idle") << "a knock while it is out";
  ASSERT_TRUE(WaitUntil([] { return !TakesTouches("turtle"); }, 4));
  ASSERT_TRUE(WaitUntil([] { return Playing("turtle_rig") == "hidding_idle"; }, 1));
  EXPECT_FALSE(turtle->IsOut());

  turtle->OnDoubleClick();
  ASSERT_TRUE(WaitUntil([] { return TakesTouches("turtle"); }, 2));
  Touch("turtle");
  EXPECT_TRUE(Find<Findable>("turtle")->IsFound());
}

TEST_F(RobberyTest, ThePrintNeedsTheKitAndSaysSoInTwoWays) {
  PlayShop();
  Touch("to_print");
  SkipTalk();
  Touch("print_smudge");
  // The two remarks take turns: the third touch gives the first one again.
  const std::string first = Remark();
  Touch("print_smudge");
  const std::string second = Remark();
  Touch("print_smudge");
  EXPECT_NE(first, second);
  EXPECT_EQ(Remark(), first);

  // Once the kit lies there, touching the smudge without a tool says nothing, because the player
  // already has what the remarks ask for.
  Find("kit")->SetActive(true);
  Touch("print_smudge");
  Wait(0.5);
  EXPECT_FALSE(IsTalking());
}

TEST_F(RobberyTest, TheKitLiftsThePrintStepByStep) {
  PlayShop();
  Touch("to_print");
  SkipTalk();
  Find("kit")->SetActive(true);
  // The order is fixed: dust on the brush, brush on the print, tape on the print, then the card.
  // Each step puts out the object that the next one carries.
  Carry("brush", Where("dust_jar"));
  EXPECT_FALSE(Shows("brush"));
  Wait(0.1);
  EXPECT_TRUE(Shows("brush_dusty"));
  // The dusty brush appears almost at once but cannot be picked up until its animation is over,
  // some 2.7 s after the carry.
  EXPECT_FALSE(TakesTouches("brush_dusty"));
  Wait(2.6);
  EXPECT_TRUE(TakesTouches("brush_dusty"));
  Carry("brush_dusty", Where("print_smudge"));
  Wait(2);
  EXPECT_FLOAT_EQ(Find<SpriteRenderer>("dust")->color.a, 1);
  EXPECT_TRUE(Find<SpriteRenderer>("print_dusted")->IsEnabled());
  EXPECT_FALSE(Shows("brush_anim"));
  Carry("tape", Where("print_smudge"));
  Wait(1.2);
  EXPECT_TRUE(Shows("tape_part"));
  // The tape takes the dusted print with it, but the smudge stays on the glass until the card is
  // taken.
  EXPECT_FALSE(Shows("print_dusted"));
  EXPECT_TRUE(Shows("smudge"));
  // The cardstock answers to an upward swipe, not to a touch, and only then does the card's
  // picture appear.
  Swipe(Where("cardstock"), Vec2(0, 1.5f));
  Wait(1);
  EXPECT_TRUE(Find<SpriteRenderer>("fingerprint_card")->IsEnabled());
  Touch("fingerprint_card");
  EXPECT_TRUE(Find<Findable>("fingerprint_card")->IsFound());
  EXPECT_FALSE(Shows("smudge")) << "the smear on the shop's glass goes with the print";
  EXPECT_FALSE(Shows("tape_part")) << "and the tape with it, on the card";
}

TEST_F(RobberyTest, AResumedPlayShowsNothingThatWasFoundOrUsedUp) {
  Start("Robbery", everything);
  // What was found is gone, and so are the tools and covers used on the way to it. What they left
  // behind has to remain: the dug earth, the open door, the open manhole and the lowered window.
  for (const auto& name : everything) EXPECT_FALSE(Find(name)->IsActive()) << name;
  for (const char* gone : {"fingerprint_kit", "lock_pick", "pole", "brush", "tape", "cardstock", "turtle_rig",
                           "dirt_closed", "door_shut", "blue_siren", "red_lamp_early", "safe_led", "smudge"}) {
    EXPECT_FALSE(Find(gone)->IsActive()) << gone;
  }
  EXPECT_TRUE(Find("dirt_dug")->IsActive());
  EXPECT_TRUE(Find("door_open")->IsActive());
  EXPECT_TRUE(Find<ManholeController>("manhole")->IsOpened());
  // With the cash box and the calculator's error already found, their close-ups have nothing left
  // to offer and can no longer be entered.
  EXPECT_FALSE(Find<Collider>("to_safe")->IsEnabled());
  EXPECT_FALSE(Find<Collider>("to_calculator")->IsEnabled());
  EXPECT_FLOAT_EQ(Find<SpriteRenderer>("dust")->color.a, 1);
  EXPECT_TRUE(Find<NapkinController>("wilkins")->IsNapkinCollected());
  EXPECT_TRUE(Car()->IsWindowDown());
  EXPECT_FALSE(Find<Collider>("crank_0")->IsEnabled());
}

TEST_F(RobberyTest, AfterARestartTheHintOfferedIsTheOneNeededNow) {
  struct Case {
    std::vector<std::string> found;
    const char* object;
    int step;
  };
  const std::vector<Case> cases{
      {{"fingerprint_card"}, "red_siren", 2},  // the window stays down, so the switch is next
      {{"red_siren"}, "fingerprint_card", 1},  // the window comes up again, and the crank is next
      {{"turtle"}, "clover_pin", 1},
      {{"clover_pin"}, "turtle", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.object);
    Start("Robbery", c.found);
    EXPECT_EQ(HintStepOf(c.object), c.step);
    // Each case needs a fresh start, or the objects found in one would still count in the next.
    ReleaseLocation();
    Restart();
  }
}

TEST_F(RobberyTest, MissPetersonWalksInAndHerWordsEndTheLocation) {
  Play("Robbery", everything);
  // With everything found she must still be absent at first: she comes only after the opening
  // talk, once the player is in the shop.
  EXPECT_FALSE(Find("peterson")->IsActive());
  ASSERT_TRUE(WaitUntil(IsTalking));
  SkipTalk();
  Go("to_shop");
  SkipTalk();
  ASSERT_TRUE(WaitUntil([] { return Find("peterson")->IsActiveInHierarchy(); }, 5));
  EXPECT_EQ(Playing("peterson"), ItemClue_Robbery::WITNESS_ANIM_WALK);
  // While she walks in, the exit and the close-ups are switched off, so the player cannot leave
  // the scene before it is over.
  EXPECT_FALSE(Find<Collider>("shop/exit_button")->IsEnabled());
  EXPECT_FALSE(Find<Collider>("to_print")->IsEnabled());
  EXPECT_FALSE(Find<Collider>("to_calculator")->IsEnabled());
  ASSERT_TRUE(WaitUntil(IsTalking, 3));
  // Her walk ends at the origin of her parent, and she has to stand there, idle, by the time she
  // speaks. The location ends only after her words are tapped away.
  EXPECT_LT(glm::length(Vec2(Find("peterson")->LocalPosition())), 0.01f);
  EXPECT_EQ(Playing("peterson"), ItemClue_Robbery::WITNESS_ANIM_IDLE);
  EXPECT_FALSE(isEnded);
  SkipTalk();
  EXPECT_TRUE(WaitUntil([this] { return isEnded; }, 3));
}

}  // namespace
}  // namespace test
