/*
 * Plays the school location as a player would, by taps, drags and swipes, and checks what is said,
 * shown and open to touch. A test loads the location with some items already found, acts on one
 * side and often switches to the other, because what one of the two characters does changes what
 * the other may do. Talk has to be read or skipped to its end before the next act, and the Lines
 * helper both reads it and clears it away. The waits between steps leave time for the animations.
 */
#include <fmt/ranges.h>

#include "school_stage.h"
#include "story/05_school/common_screen_control.h"

namespace test {
namespace {

using namespace story::school;

class SchoolTest : public SchoolStage {
 protected:
  static Ref<CommonScreenControl> Front() { return Find<CommonScreenControl>("front"); }
  /// Taps through whatever is said, in panels or clouds, and returns each line.
  std::vector<std::string> Lines() {
    std::vector<std::string> lines;
    // The first half second lets a talk begin; if none has, the result is empty, which tests use
    // to prove silence. The limit of 20 lines ends the loop even if the talk does not end, and
    // then the talk is still open.
    for (Wait(0.5); IsTalking() && lines.size() < 20; Wait(0.3)) {
      Wait(0.5);
      std::string words;
      // Takes every running label in sight, not just the one being spoken, so callers look for a
      // part of a line and do not compare the whole. The bar keeps neighbours apart: labels
      // reading ab and cd give ab|cd|.
      for (const auto& label : World::FindAll<Label>()) {
        if (label->IsRunning() && label->node->IsActiveInHierarchy()) words += label->Text() + "|";
      }
      lines.push_back(words);
      Tap(Vec2(0, 1));
    }
    return lines;
  }
  // Case counts, and a part must lie within one label, since the bar between labels breaks the
  // match. With no lines at all the answer is false.
  static bool Said(const std::vector<std::string>& lines, std::string_view part) {
    return std::ranges::any_of(lines, [&](const std::string& line) { return line.find(part) != std::string::npos; });
  }
};

TEST_F(SchoolTest, TheyTalkAtTheStartUnlessDalvoIsAlreadyIn) {
  Start("School");
  EXPECT_TRUE(Said(Lines(), "Inside how"));
  ReleaseLocation();
  Start("School", {"eraser"});
  Step(5);
  EXPECT_FALSE(IsTalking());
  // Silence alone would also hold for a location that did not come up, so the start is checked
  // beside it.
  EXPECT_TRUE(isStarted);
}

TEST_F(SchoolTest, EachSideSeesTheOtherAtTheFront) {
  Play("School");
  // Play begins on Dalvo's side, and the figure seen at the front is that of the other character.
  EXPECT_TRUE(Shows("sheriff_figure") && !Shows("dalvo_figure") && !Shows("window_opener"));
  EXPECT_FALSE(Shows("for_sheriff"));
  SwitchSides();
  EXPECT_TRUE(Shows("dalvo_figure") && !Shows("sheriff_figure") && Shows("window_opener"));
  EXPECT_TRUE(Shows("for_sheriff"));
}

TEST_F(SchoolTest, TheCrowbarIsTooHeavyForDalvoAndOpensTheVentForTheSheriff) {
  Play("School");
  Carry("crowbar", Where("vent_target"));
  EXPECT_TRUE(Said(Lines(), "weighs more"));
  Wait(0.5);
  // The same drag gets a second, different answer, so the first talk has to be read out before
  // this try.
  Carry("crowbar", Where("vent_target"));
  EXPECT_TRUE(Said(Lines(), "Still too heavy"));
  SwitchSides();
  Carry("crowbar", Where("vent_target"));
  // Lines waits half a second even when nobody speaks, and that wait also gives the vent time to
  // open before the next check.
  EXPECT_TRUE(Lines().empty());
  EXPECT_TRUE(Shows("cat_in_vent") && !Shows("vent_cover"));
}

TEST_F(SchoolTest, DalvosWayInOpensAtTheNextSwitchOnceTheGrilleCatAndRadioAreSeenTo) {
  Play("School");
  Touch("vent_catcher");
  EXPECT_TRUE(Said(Lines(), "call you from in there"));
  // Once the first talk has been heard to its end, the same touch gives the shorter reminder.
  Touch("vent_catcher");
  EXPECT_TRUE(Said(Lines(), "Not yet"));

  SwitchSides();
  Touch("vent_catcher");
  EXPECT_TRUE(Said(Lines(), "1962")) << "and Dalvo's first talk is not used up";
  // The yarn's hint follows the Sheriff's progress: 1 with the grille on, 2 once it is off, 3 when
  // the yarn is in sight.
  EXPECT_EQ(HintStepOf("yarn"), 1);
  Carry("crowbar", Where("vent_target"));
  EXPECT_EQ(HintStepOf("yarn"), 2);
  Swipe(Where("cat_food_lid"), {0, 2});
  Wait(1.5);
  EXPECT_TRUE(Shows("yarn"));
  EXPECT_EQ(HintStepOf("yarn"), 3);
  EXPECT_FALSE(Shows("switch_cue"));
  Carry("walkie", Where("dalvo_target"));
  SkipTalk();
  // Grille, cat and radio are all seen to by now, yet the way in stays shut until the sides are
  // switched.
  EXPECT_FALSE(Find("vent_enter")->IsActive());
  EXPECT_TRUE(Shows("switch_cue")) << "the switcher rings: Dalvo has the next move";
  SwitchSides();
  EXPECT_FALSE(Shows("switch_cue"));
  EXPECT_TRUE(CanTouch("vent_enter"));
}

// What is not the next step says what is: the tools, the radio that only the Sheriff may hand over, the clutter.
TEST_F(SchoolTest, AWrongTryIsAnsweredWithTheWayOn) {
  Play("School");
  // Reads each answer to its end before the next touch, so that one talk does not run into
  // another. On failure the message names the thing touched and all that was said.
  const auto answers = [&](const std::vector<std::pair<const char*, const char*>>& taps) {
    for (const auto& [thing, words] : taps) {
      Touch(thing);
      const auto said = Lines();
      EXPECT_TRUE(Said(said, words)) << thing << ": " << fmt::format("{}", fmt::join(said, " // "));
      Wait(0.5);
    }
  };
  answers({{"crowbar", "drag it to the vent"},
           {"rock", "over the door"},
           {"bin", "opens a school"},
           {"front_door_tap", "Not this way"}});
  // The talk at the vent brings out both the radio and the cue, so neither may show before it.
  EXPECT_FALSE(Shows("walkie_seen") || Shows("switch_cue"));
  Touch("vent_catcher");
  EXPECT_TRUE(Said(Lines(), "on the bench for you"));
  EXPECT_TRUE(Shows("walkie_seen") && Shows("switch_cue")) << "the radio is seen from Dalvo's side too";
  answers({{"walkie_seen", "tap his picture"}, {"vent_catcher", "tap his picture"}});
  SwitchSides();
  EXPECT_FALSE(Shows("switch_cue"));
  answers({{"walkie", "Drag it over to the boy"}});

  ReleaseLocation();
  // A found jar means that the office is already open, so to_office can be entered straight away.
  PlayInside({"jar"});
  answers({{"school_bag", "no clues"}, {"hall_bin", "the alarm box"}, {"hall_ball", "can't throw that high"}});
  Go("to_office");
  SkipTalk();
  answers({{"principal_tap", "his own life"}});
  Go("office/exit_button");
  SkipTalk();
  Carry("hall_ball", Where("hall_keys"));
  EXPECT_TRUE(Said(Lines(), "something long"));
  Wait(1);
  EXPECT_TRUE(IsNear("hall_ball", Find<ItemDefDrag>("hall_ball")->RestPosition())) << "and it comes back";
}

// Only a talk heard to its end counts: one cut short by a switch of sides is had again, so that the radio still comes.
TEST_F(SchoolTest, AVentTalkCutShortIsHadAgain) {
  Play("School");
  Touch("vent_catcher");
  Wait(1);
  ASSERT_TRUE(IsTalking());
  // The controller is called directly while the talk is still up; 1 is the Sheriff's side and 0 is
  // Dalvo's.
  loc->sublocsController->SwitchSubLoc(1);
  Wait(1);
  SkipTalk();
  loc->sublocsController->SwitchSubLoc(0);
  Wait(1);
  SkipTalk();
  Touch("vent_catcher");
  // Had the broken-off talk counted as heard, the answer here would be the "Not yet" reminder.
  EXPECT_TRUE(Said(Lines(), "call you from in there"));
  SwitchSides();
  EXPECT_TRUE(CanTouch("walkie"));
}

// The talk at the vent speaks only of what is there: once the Sheriff has the grille off, nobody calls it screwed shut.
TEST_F(SchoolTest, TheVentTalkFitsAGrilleAlreadyOff) {
  Play("School");
  SwitchSides();
  Carry("crowbar", Where("vent_target"));
  Wait(0.6);
  SwitchSides();
  Touch("vent_catcher");
  Wait(0.5);
  // Taps on until the Sheriff's cloud opens, at most 20 times, so that his animation can be
  // checked while he speaks. Lines then gathers from that cloud onward; what was tapped past is
  // not in its result.
  for (int tap = 0; tap < 20 && !Shows("sheriff_cloud"); ++tap) {
    Tap(Vec2(0, 1));
    Wait(0.4);
  }
  EXPECT_EQ(Find<Rig>("sheriff_figure")->AnimationName(), "talk") << "he talks while his cloud is open";
  const auto said = Lines();
  // Lines has closed the talk by now, so he must be back at rest.
  EXPECT_EQ(Find<Rig>("sheriff_figure")->AnimationName(), "idle");
  EXPECT_TRUE(Said(said, "off already"));
  EXPECT_FALSE(Said(said, "Screwed shut"));
  EXPECT_TRUE(Shows("walkie_seen"));
}

TEST_F(SchoolTest, TheRockWaitsForTheAlarmAndThenBreaksTheWindow) {
  Play("School");
  SwitchSides();
  // The same throw is refused twice with different words, in this order.
  for (const char* words : {"Half the county", "Not till"}) {
    Carry("rock", Where("transom_target"));
    const auto said = Lines();
    EXPECT_TRUE(Said(said, words)) << words << " / " << fmt::format("{}", fmt::join(said, " // "));
    Wait(0.5);
  }
  // Reports the alarm off directly, which spares this test the wires game.
  Front()->OnAlarmOff();
  Carry("rock", Where("transom_target"));
  EXPECT_FALSE(IsTalking());
  // Pressed while the throw is still playing, so the way to the yard has to be held shut until it
  // is over.
  Touch("to_playground");
  Wait(0.5);
  EXPECT_TRUE(Shows("front")) << "the throw is not walked away from";
  Wait(3);
  EXPECT_TRUE(Front()->IsGlassBroken);
  EXPECT_EQ(HintStepOf("hand_bell"), 2);
  EXPECT_TRUE(Shows("transom_broken") && !Shows("shard_0") && !Shows("rock_flying"));
  Open("window_opener");
  EXPECT_TRUE(Shows("keys_anim"));
}

// In the yard the oak takes a finger's shake, and what is tapped or tried in the wrong place points the way on.
TEST_F(SchoolTest, TheYardAnswersTheSheriffAndItsOakTakesAFingersShake) {
  Play("School");
  SwitchSides();
  Touch("cat_food_tap");
  EXPECT_TRUE(Said(Lines(), "once the grille is off")) << "the tin answers while its lid is still shut";
  Go("to_playground");
  SkipTalk();
  Touch("oak");
  EXPECT_TRUE(Said(Lines(), "quick back-and-forth"));
  Wait(0.5);
  // A slow mouse, not a flick: two small wobbles are not yet a shake, four turns are.
  const Vec2 oak = Where("oak");
  Press(oak);
  // All eight moves belong to one press; what changes is the size and number of the strokes. These
  // are at most 0.3 long, while those further down sweep 2.4 from side to side in 0.3 seconds.
  for (float x : {0.2f, -0.1f, 0.2f}) MoveTo(oak + Vec2(x, 0), 0.2);
  EXPECT_FALSE(CanTouch("kite"));
  for (float x : {1.2f, -1.2f, 1.2f, -1.2f, 1.2f}) MoveTo(oak + Vec2(x, 0), 0.3);
  Release();
  Wait(1);
  EXPECT_TRUE(CanTouch("kite"));

  // The handle comes from under the sand and opens the shed window, which puts the paper and the
  // stick within reach.
  Swipe(Where("sand_pile"), {2, 0});
  Wait(0.6);
  Carry("window_handle", Where("handle_target"));
  Wait(2);
  Touch("shed_window_tap");
  EXPECT_TRUE(Said(Lines(), "keys are in the school"));
  Collect("sill_paper");
  Collect("stick");
  const Vec2 shedDoorFoot(-0.9f, -3.1f);
  // A refused stick stays usable, so one stick serves all three spots.
  for (const Vec2 spot : {Where("shed_window_tap"), shedDoorFoot, Where("oak")}) {
    Use("outside", "stick", spot);
    const auto said = Lines();
    EXPECT_TRUE(Said(said, "over the school's front door"))
        << spot.x << ": " << fmt::format("{}", fmt::join(said, " // "));
    Wait(1);
  }
  Use("outside", "sill_paper", shedDoorFoot);
  EXPECT_TRUE(Said(Lines(), "under the front door")) << "a newspaper at the foot of the shed door is answered";
}

TEST_F(SchoolTest, TheHallAndTheOfficeAreRemarkedOnOnlyTheFirstTime) {
  Play("School", {"jar"});
  Touch("vent_enter");
  EXPECT_TRUE(Said(Lines(), "The alarm box blinks"));
  Go("hallway/exit_button");
  Go("vent_enter");
  // Leaving and coming back must not bring the remark again, so the first visit has to be
  // remembered beyond the exit.
  EXPECT_TRUE(Lines().empty());
  Go("to_office");
  EXPECT_TRUE(Said(Lines(), "Mr. Grady"));
  Go("office/exit_button");
  Go("to_office");
  EXPECT_TRUE(Lines().empty());
}

// The balloon lies inside the binoculars' view, deeper than the office's own traces reach: it carries them itself.
TEST_F(SchoolTest, AfterARestartEachFindInsideLeavesTheWayInAndTheOfficeOpen) {
  // Each item is loaded as the sole find, so it alone has to imply the steps that led to it. A
  // battery opens the vent but not the office; a cassette opens both.
  for (const char* item : {"battery", "trophy", "eraser", "cassette", "balloon", "jar"}) {
    Play("School", {item});
    Step(5);
    EXPECT_TRUE(Find("vent_enter")->IsActive()) << item;
    // Wrapped as string_view because == on two char pointers would compare addresses and not
    // letters.
    const bool isInOffice =
        std::string_view(item) == "cassette" || std::string_view(item) == "balloon" || std::string_view(item) == "jar";
    EXPECT_EQ(Find("to_office")->IsActive(), isInOffice) << item;
    ReleaseLocation();
  }
}

TEST_F(SchoolTest, AfterARestartTheWindowStaysBrokenAndThePhotoIsWithinReach) {
  // A found bell implies that the alarm is off and the glass broken; a found jar implies that the
  // clue, the photo, is ready.
  Play("School", {"hand_bell", "jar"});
  EXPECT_TRUE(Front()->IsGlassBroken && Front()->IsAlarmOff);
  EXPECT_FALSE(Shows("rock"));
  SwitchSides();
  EXPECT_TRUE(CanTouch("window_opener"));
  SwitchSides();
  Go("vent_enter");
  SkipTalk();
  Go("to_office");
  SkipTalk();
  EXPECT_TRUE(CanTouch("photo"));
}

TEST_F(SchoolTest, ThePhotographWakesThePrincipalAndTheLocationEnds) {
  // Everything but the jar is found, which makes the jar the last find and so the one that
  // activates the clue.
  std::vector<std::string> found = everything;
  std::erase(found, "jar");
  PlayInside(found);
  Go("to_office");
  SkipTalk();
  Swipe(Where("drawer"), {0, -2});
  Wait(0.6);
  Touch("jar");
  Wait(3);
  ASSERT_TRUE(WaitUntil([&] { return loc->clueItem->IsClueActivated; }));
  const auto opening = Lines();
  EXPECT_TRUE(Said(opening, "Attention, please"));
  EXPECT_TRUE(Said(opening, "face down"));
  Collect("photo");
  EXPECT_EQ(Find<Rig>("principal")->AnimationName(), "hypnosis_idle");
  Use("inside", "photo", Where("principal_target"));
  Step(2);
  EXPECT_TRUE(Shows("photo_big"));
  EXPECT_FALSE(CanTouch("pencil_cup")) << "the location is blocked while it plays";
  Wait(4);
  EXPECT_FALSE(Shows("photo_big"));
  Wait(0.5);
  // Has to be checked before Lines, which taps the talk away.
  EXPECT_EQ(Find<Rig>("principal")->AnimationName(), "talk") << "he talks while his words are up";
  const auto lines = Lines();
  EXPECT_TRUE(Said(lines, "Where am I"));
  EXPECT_TRUE(Said(lines, "The lab should see it"));
  EXPECT_TRUE(WaitUntil([&] { return isEnded; }));
}

}  // namespace
}  // namespace test
