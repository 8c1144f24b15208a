/*
 * Plays the radio station through touches, swipes and waits, and checks what is said, shown and
 * unlocked. A test opens the location with a list of objects already found, acts, and then reads
 * the speech through Listen or polls the scene with WaitUntil. Passing `everything` brings the
 * clue due without solving a puzzle, which leaves the clue tests free to look at when its chain
 * starts. The chain needs a clue that is due and Dalvo in John's room, and it must run once
 * however often it is asked for.
 */
#include "location/talk/walkie_talkie.h"
#include "radio_stage.h"
#include "story/08_radio_station/item_clue_radio_station.h"
#include "story/08_radio_station/magnets.h"
#include "story/08_radio_station/tv_controller.h"

namespace test {
namespace {

using story::radio_station::ItemClue_RadioStation;

class RadioTest : public RadioStage {
 public:
  /// Taps through whatever is said, and returns each line once it is typed.
  std::vector<std::string> Listen() {
    // The list is empty when nobody speaks, so callers check for that before they take the first
    // line. The limit of 30 lines ends the loop even if a talk never closes.
    std::vector<std::string> lines;
    for (Step(3); IsTalking() && lines.size() < 30; Wait(0.3)) {
      // The line needs this time to finish typing. Said returns only the visible letters, so a
      // shorter wait could return half a line.
      Wait(2.5);
      lines.push_back(Said());
      Tap(Vec2(0, 1));
    }
    return lines;
  }
};

TEST_F(RadioTest, MatildaAndEdmondoRunThroughTheirLinesAndKeepTheLast) {
  Open();
  std::vector<std::string> matilda;
  // Four taps meet three different lines, so the fourth tap has to repeat the third line.
  for (int tap = 0; tap < 4; ++tap) {
    Touch("matilda_target");
    const auto lines = Listen();
    // A silent tap is kept as an empty string, because front() on an empty vector is undefined.
    matilda.push_back(lines.empty() ? "" : lines.front());
  }
  EXPECT_NE(matilda[0], matilda[1]);
  EXPECT_NE(matilda[1], matilda[2]);
  EXPECT_EQ(matilda[2], matilda[3]);
  EXPECT_NE(matilda[0].find("Welcome"), std::string::npos) << matilda[0];

  Go("switch_button");
  SkipTalk();
  std::vector<std::string> edmondo;
  // Edmondo has two lines, so here the third tap is the one that repeats.
  for (int tap = 0; tap < 3; ++tap) {
    Touch("edmondo_target");
    const auto lines = Listen();
    edmondo.push_back(lines.empty() ? "" : lines.front());
  }
  EXPECT_NE(edmondo[0], edmondo[1]);
  EXPECT_EQ(edmondo[1], edmondo[2]);
}

TEST_F(RadioTest, EdmondoNoLongerAsksForHisGuitarOnceItIsTuned) {
  // With an empty view the helper stops in the room and opens no close-up. The pick in the found
  // list is what makes the guitar count as tuned.
  OpenMusicRoom({}, {"pick"});
  Touch("edmondo_target");
  const auto lines = Listen();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front().find("out of tune"), std::string::npos) << lines.front();
}

TEST_F(RadioTest, JohnsRoomStartsNothingBeforeTheClueIsDue) {
  Open();
  Go("to_johns_room");
  SkipTalk();
  EXPECT_FALSE(Find<ItemClue_RadioStation>("clue")->IsChainStarted());
  EXPECT_FALSE(isEnded);
}

TEST_F(RadioTest, TheClueRunsItsChainOnceWhenItsStartAndJohnsRoomComeTogether) {
  Open(everything);
  const auto clue = Find<ItemClue_RadioStation>("clue");
  int completions = 0, switches = 0, calls = 0;
  // The counters are attached before Dalvo moves, so an early completion or switch would be
  // counted too.
  clue->OnClueCompletedEvent.Add(this, [&](bool) { ++completions; });
  loc->sublocsController->switcher->OnSublocSwitched.Add(this, [&](SublocType, int) { ++switches; });
  const Ref<Node> call = Find("call");
  bool wasCalling = false;

  // Dalvo walks into John's room once the clue is due: its own start and the room's both ask for the chain.
  ASSERT_TRUE(WaitUntil([&] { return clue->IsClueActivated; }));
  SkipTalk();
  Go("to_johns_room");
  // The room is shown again on every switch back to Dalvo's side, and the clue's own start follows the first silence.
  ASSERT_TRUE(WaitUntil(IsTalking));
  // Asks for the chain once more by hand while the talk is running. The counts of one at the end
  // show that a repeated request adds nothing.
  clue->DalvoIsInJohnRoom();
  // The limit is 600 turns of at least a quarter second, about 150 seconds of play, so a chain
  // that hangs fails the test and does not block it.
  for (int turn = 0; turn < 600 && !isEnded; ++turn) {
    // Counts only the change from hidden to shown: exchange returns the old value and stores true,
    // so a call that stays up for ten turns adds one. The next line arms the counter again once
    // the call is hidden.
    if (call->IsActive() && !std::exchange(wasCalling, true)) ++calls;
    if (!call->IsActive()) wasCalling = false;
    if (IsTalking()) Tap(Vec2(0, 1));
    Wait(0.25);
  }
  EXPECT_TRUE(isEnded);
  EXPECT_TRUE(clue->IsChainStarted());
  EXPECT_EQ(calls, 1);
  // The one switch goes to the Sheriff's side, which is still the active one when the location
  // ends.
  EXPECT_EQ(switches, 1);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(loc->sublocsController->ActiveSubLoc()->sublocType, SublocType::Sheriff);
}

TEST_F(RadioTest, TheClueDueInTheStudioHasMatildaSendDalvoOnWhenHeIsBackInTheLobby) {
  Start("RadioStation", everything);
  // Taps only until isStarted turns true, and then the test goes straight to the studio, so that
  // the clue can come due while Dalvo is there and not in the lobby.
  for (int turn = 0; turn < 100 && !isStarted; ++turn) {
    if (IsTalking()) Tap(Vec2(0, 1));
    Wait(0.2);
  }
  Go("to_studio");
  const auto clue = Find<ItemClue_RadioStation>("clue");
  ASSERT_TRUE(WaitUntil([&] { return clue->IsClueActivated; }));
  SkipTalk();
  Go("studio/exit_button");
  EXPECT_TRUE(WaitUntil([] { return IsShown("matilda_cloud"); }, 3)) << "Matilda sends Dalvo on";
  SkipTalk();
  Go("to_johns_room");
  EXPECT_TRUE(WaitUntil([&] { return clue->IsChainStarted(); }, 10));
}

TEST_F(RadioTest, InJohnsRoomOnlyOneSpeaksAtATime) {
  Start("RadioStation", everything);
  for (int turn = 0; turn < 100 && !isStarted; ++turn) {
    if (IsTalking()) Tap(Vec2(0, 1));
    Wait(0.2);
  }
  Go("to_studio");
  const auto clue = Find<ItemClue_RadioStation>("clue");
  ASSERT_TRUE(WaitUntil([&] { return clue->IsClueActivated; }));
  SkipTalk();
  Go("studio/exit_button");
  ASSERT_TRUE(WaitUntil([] { return IsShown("matilda_cloud"); }, 3));
  SkipTalk();
  Go("to_johns_room");
  // A panel counts as speaking only if its message label is active in the hierarchy and has text,
  // so an open but empty panel is no overlap.
  const auto panelSpeaks = [] {
    for (const auto& label : Find("NarrativePanels")->GetAllInChildren<Label>()) {
      if (label->node->name == "message" && label->node->IsActiveInHierarchy() && !label->Text().empty()) return true;
    }
    return false;
  };
  // Read through the room's line and John's, a tap every two and a half seconds.
  bool both = false;
  // The limit is 20 seconds at 60 frames each. The check runs every frame because an overlap could
  // be very short, and counting starts at 1 because 0 % 150 would cause a tap on the first frame.
  for (int frame = 1; frame < 20 * 60 && !both; ++frame) {
    Step();
    both = IsShown("john_cloud") && panelSpeaks();
    if (frame % 150 == 0 && IsTalking()) Tap(Vec2(0, 1));
  }
  EXPECT_FALSE(both) << "John's cloud and a line in the panel at once";
  EXPECT_TRUE(clue->IsChainStarted());
}

TEST_F(RadioTest, TheStudiosCabinetStaysOpenOnceItsLockIsAndStillOpensItsCloseUp) {
  Open({"stopwatch"});
  Go("to_studio");
  SkipTalk();
  EXPECT_TRUE(IsShown("cabinet_ajar"));
  EXPECT_TRUE(CanTouch("to_cabinet"));
  // The location is loaded a second time with nothing found, to show that the open cabinet comes
  // from the stopwatch and is not simply how the scene starts.
  ReleaseLocation();
  Open();
  Go("to_studio");
  SkipTalk();
  EXPECT_FALSE(IsShown("cabinet_ajar"));
}

TEST_F(RadioTest, AResumedPlayShowsNothingThatWasFoundOrUsedUp) {
  Start("RadioStation", everything);
  for (const auto& name : everything) EXPECT_FALSE(Find(name)->IsActive()) << name;
  for (const char* gone : {"metal_mold", "lever_down", "vcr_dead", "drawer", "audio_player", "metronome_shelf", "seeds",
                           "window_shut", "stickers", "magnet_red", "cabinet_door"}) {
    EXPECT_FALSE(Find(gone)->IsActive()) << gone;
  }
  for (const char* solved : {"tv_on", "magnets_done"}) EXPECT_TRUE(Find(solved)->IsActive()) << solved;
  // The ways into these three solved puzzles are closed by switching off their colliders, so the
  // check is on the collider and not on whether the node is active.
  for (const char* shut : {"to_tv", "to_guitar", "to_microphone"}) {
    EXPECT_FALSE(Find<Collider>(shut)->IsEnabled()) << shut;
  }
}

TEST_F(RadioTest, TheHintOnOfferFollowsEachStep) {
  Open();
  EXPECT_EQ(HintStepOf("umbrella"), 1);
  // Swiping the coat aside uncovers the umbrella, and that alone moves the hint to its second
  // step.
  Swipe(Where("coat"), {-1.5f, 0});
  Wait(1);
  EXPECT_EQ(HintStepOf("umbrella"), 2);
  EXPECT_TRUE(CanTouch("umbrella"));

  Go("switch_button");
  SkipTalk();
  Touch("to_magnets");
  SkipTalk();
  EXPECT_EQ(HintStepOf("postcard"), 1);
  // Red, yellow, blue is the order the board accepts. Each drag ends half a unit below the sticker
  // because a magnet is held that far above the finger.
  for (const char* color : {"red", "yellow", "blue"}) {
    const std::string magnet = std::string("magnet_") + color, sticker = std::string("sticker_") + color;
    Drag(Where(magnet), Where(sticker) - Vec2(0, 0.5f), 0.4);
    Wait(0.3);
  }
  EXPECT_TRUE(CanTouch("postcard"));
  EXPECT_EQ(HintStepOf("postcard"), 2);
}

TEST_F(RadioTest, EachWrongTryAtTheMusicRoomsPuzzlesIsAnswered) {
  OpenMusicRoom("to_tv");
  // Compares the first line only, but Listen taps the whole talk away, so the next touch is not
  // caught by an open cloud. Silence gives false, which the check for a remark said only once
  // relies on.
  const auto heard = [this](std::string_view words) {
    const auto lines = Listen();
    return !lines.empty() && lines.front().find(words) != std::string::npos;
  };
  Touch("color_knob");
  EXPECT_TRUE(heard("Not far enough")) << "a bare tap on a knob";
  EXPECT_FALSE(Find<story::radio_station::RotatorWithShader>("color_knob")->IsLocked());
  Touch("tv/close_button");

  Touch("to_magnets");
  SkipTalk();
  Drag(Where("magnet_red"), Where("sticker_blue") - Vec2(0, 0.5f), 0.4);
  EXPECT_TRUE(heard("another colour")) << "red on the blue spot";
  EXPECT_FALSE(Find<story::radio_station::MagnetDraggable>("magnet_red")->IsPlaced());
  // Yellow is on its own spot this time, so the complaint is about the order alone, and the hint
  // stays on its first step.
  Drag(Where("magnet_yellow"), Where("sticker_yellow") - Vec2(0, 0.5f), 0.4);
  EXPECT_TRUE(heard("Wrong order")) << "two dots before one";
  EXPECT_EQ(HintStepOf("postcard"), 1);
  Touch("magnets/close_button");

  Touch("to_microphone");
  SkipTalk();
  Touch("push_dead");
  EXPECT_TRUE(heard("switched off")) << "the big button before the power";
  Touch("power_button");
  EXPECT_FALSE(IsShown("push_dead"));
  Touch("microphone/close_button");

  Touch("to_guitar");
  SkipTalk();
  Swipe(Where("peg_1"), {0, 1.2f});
  EXPECT_TRUE(heard("letter of a string")) << "a peg before a string is chosen";
  Swipe(Where("peg_1"), {0, 1.2f});
  EXPECT_FALSE(heard("letter of a string")) << "said once";
  Touch("peg_2");
  EXPECT_TRUE(heard("A peg turns with a swipe")) << "a bare tap on a peg";
}

TEST_F(RadioTest, TheMetronomeOnItsShelfSaysHowItComesDown) {
  Open();
  Go("to_studio");
  SkipTalk();
  // The metronome on the shelf and the one that can be collected are separate nodes. Touching the
  // first must bring a remark and must not show the second.
  Touch("metronome_shelf");
  const auto lines = Listen();
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(lines.front().find("out of reach"), std::string::npos) << lines.front();
  EXPECT_FALSE(IsShown("metronome")) << "it stays up until the speaker booms";
}

TEST_F(RadioTest, TheBeeComesInWhicheverOfWindowAndFlowerIsLast) {
  // Both orders are played on a freshly loaded location, which is why the loop ends with
  // ReleaseLocation.
  for (const bool windowFirst : {true, false}) {
    SCOPED_TRACE(windowFirst ? "window first" : "flower first");
    OpenMusicRoom();
    const auto openWindow = [this] {
      Swipe(Where("window_shut"), {0, 1.5f});
      Wait(1);
    };
    const auto plant = [this] {
      Touch("seeds");
      // The seeds are held up with their name until a tap sends them to the backpack.
      Wait(2);
      Tap(Vec2(0, 0));
      Wait(1.2);
      // The backpack is opened only if the seeds can't be touched already.
      if (!CanTouch("seeds_carried")) Touch("music/backpack_button");
      Wait(0.5);
      Carry("seeds_carried", Where("pot_target"));
      Wait(1);
    };
    if (windowFirst) openWindow();
    plant();
    EXPECT_TRUE(IsShown("flower"));
    // With the flower first, it has to stand idle and no bee may come for four seconds. Only then
    // is the window opened, which shows that the flower alone is not enough.
    if (!windowFirst) {
      EXPECT_EQ(Find<Rig>("flower")->AnimationName(), "idle");
      EXPECT_FALSE(WaitUntil([] { return IsShown("bee"); }, 4));
      openWindow();
    }
    EXPECT_TRUE(WaitUntil([] { return IsShown("bee"); }, 4));
    // The bee that flies in and the bee that can be touched are two nodes, and the first has to be
    // gone once the second is there.
    EXPECT_FALSE(IsShown("bee_flyer"));
    Touch("bee");
    ReleaseLocation();
  }
}

}  // namespace
}  // namespace test
