/*
 * Plays the den from its first screen to its end, then tests single routines by starting them
 * directly on the location object. The long walkthrough follows the order in which things unlock
 * one another and takes a picture at each new screen. The shorter tests skip that path, so they
 * depend on the state they set themselves: a flag, a sound setting or a list of earlier finds.
 * Several of them look at a routine halfway as well as at its end, so their waits are tied to its
 * timing.
 */
#include "engine/content/content.h"
#include "new_life_stage.h"

namespace test {
namespace {

using namespace story::new_life;

class NewLifeTest : public NewLifeStage {
 protected:
  static std::string_view Playing(std::string_view path) { return Find<Rig>(path)->AnimationName(); }
  // Starts the tape's routine without carrying the cassette to the deck. The sound setting is
  // changed before the routine starts, so that its first step already sees it, and the single
  // frame afterwards lets a test check what appears at once.
  void PlayTheTape(bool effectsOn) {
    Play(kName);
    SoundManager::shared->SetSFXOn(effectsOn);
    Sounds();
    Den()->StartRoutine(Den()->OnCassettePlaced());
    Step();
  }
};

// Nothing may start the den as if it were a location of the map: it would share the station's saved finds, completion
// and hints, since it answers with the station's name.
TEST_F(NewLifeTest, NoLocationNameLoadsTheDen) {
  // Without this the loop would prove nothing, since a den missing from the content could never be
  // found under another name.
  ASSERT_TRUE(Content::Find(ContentKind::Object, kName));
  for (const LocName name : EnumValues<LocName>()) {
    const std::string key = EnumName(name);
    EXPECT_NE(key, kName);
    const Content::Entry* entry = Content::Find(ContentKind::Object, key);
    // A location name without an object of its own cannot load anything, so it is passed over.
    if (!entry) continue;
    EXPECT_EQ(entry->path.find("new_life"), std::string::npos) << key << " is " << entry->path;
    // The root stays inactive, so the den's component can be looked for without starting the
    // location.
    const Ref<Node> root = InstantiateInactive(Template::Named(key));
    EXPECT_FALSE(root->Get<LocNewLife_>()) << key;
    root->Destroy();
    Step();
  }
  Start(kName);
  EXPECT_EQ(loc->LocName(), LocName::Tutorial);
  EXPECT_TRUE(Den()->IsLocationInitialized());
}

// The order is fixed by what unlocks what: the backpack opens the desk, the extinguisher frees the
// laptop, the loaded program frees the drawer, the drawer gives the cassette, the cassette brings
// the notes and the robot serves the mug. The hint steps are read between these moves, because
// they advance with them: the notes go from 2 to 4 to 6.
TEST_F(NewLifeTest, PlaysFromTheBackpackThroughTheTapeTheCoffeeAndTheFireToQuorrinsWaking) {
  Play(kName);
  Snap("garage");
  const auto den = Den();
  EXPECT_FALSE(Shows("den/backpack"));
  EXPECT_FALSE(CanTouch("to_desk"));
  Touch("stairs_blocked");
  EXPECT_NE(Remark().find("backpack"), std::string::npos);

  Touch("backpack_on_floor");
  Wait(0.5);
  Snap("backpack_collected");
  SkipTalk();
  ASSERT_TRUE(WaitUntil([&] { return den->IsBackpackMoveFinished(); }, 5));
  EXPECT_TRUE(Shows("den/backpack"));
  EXPECT_FALSE(Shows("backpack_on_floor"));
  EXPECT_TRUE(Find<SpriteRenderer>("backpack_button")->IsEnabled());

  EXPECT_EQ(HintStepOf("pen"), 2);
  EXPECT_EQ(HintStepOf("notes"), 2);
  Swipe(Where("box_flaps"), {0, 2.5});
  Wait(0.6);
  SkipTalk();
  Collect("book");
  Collect("magnifier");
  Collect("torch");

  // The fire still burns, so the laptop cannot be taken until the extinguisher has been used.
  EXPECT_FALSE(Find<ItemInter>("laptop")->IsInteractionEnabled());
  Go("to_kitchen");
  SkipTalk();
  Snap("kitchen_first");
  Take("extinguisher");
  EXPECT_EQ(HintStepOf("laptop"), 3);
  Go("kitchen/exit_button");
  Use("extinguisher_carried", "extinguisher_target");
  ASSERT_TRUE(WaitUntil([&] { return den->IsExtinguishAnimFinished(); }, 5));
  EXPECT_FALSE(Shows("fire"));
  EXPECT_EQ(HintStepOf("laptop"), 4);
  Collect("laptop");

  Snap("garage_fire_out");
  Go("to_desk");
  Snap("desk_first_line");
  SkipTalk();
  Snap("desk");
  EXPECT_FALSE(Find<ItemInter>("drawer")->IsInteractionEnabled());
  LoadTheProgram();
  EXPECT_TRUE(den->IsOkClickedFinished());
  EXPECT_FALSE(den->IsCompOpened());
  EXPECT_EQ(HintStepOf("pen"), 3);
  TouchAndListen("drawer");
  Snap("drawer_open");
  EXPECT_EQ(HintStepOf("notes"), 4);
  Collect("pen");
  Swipe(Where("comics"), {0, 2.5});
  Wait(0.6);
  SkipTalk();
  Collect("badge");
  // The cassette's landing is read from the den's flag, through the form of Take that is given a
  // condition.
  Take("cassette", [&] { return den->IsCassetteMovedBackpack(); });

  Go("desk/exit_button");
  Go("to_kitchen");
  Snap("kitchen");
  Use("cassette_carried", "tape_deck_target");
  ASSERT_TRUE(WaitUntil([] { return Shows("notes"); }, 5));
  EXPECT_EQ(HintStepOf("notes"), 6);
  Wait(1);
  Snap("notes");
  Collect("notes");

  EXPECT_FALSE(Shows("coffee_mug"));
  TouchAndListen("coffee_robot_button");
  EXPECT_TRUE(den->IsCoffeeRobotClicked());
  ASSERT_TRUE(WaitUntil([&] { return den->IsCoffeeRobotAnimFinished(); }, 5));
  EXPECT_EQ(Playing("coffee_robot"), LocNewLife_::Idle2Anim);
  Snap("coffee");
  Collect("coffee_mug");
  Collect("cap");
  Swipe(Where("cat_bowl"), {2.5, 0});
  Wait(0.6);
  SkipTalk();
  Collect("key");

  // The key was the last of the ten finds, and the clue becomes active only after it.
  ASSERT_TRUE(WaitUntil([] { return Clue()->IsClueActivated; }, 5));
  SkipTalk();
  Go("kitchen/exit_button");
  Go("to_desk");
  SkipTalk();
  EXPECT_FALSE(Shows("monitor_loop")) << "the monitor's loop goes on after the clue";
  Snap("floppy");
  Take("floppy", [&] { return den->IsFloppyMovedBackpack(); });
  EXPECT_TRUE(den->IsFloppyClicked());
  Use("floppy_carried", "quorrin_slot");
  Wait(1.6);
  Snap("robot_loading");
  ASSERT_TRUE(WaitUntil(IsTalking, 10));
  Snap("final_line");
  EXPECT_TRUE(den->IsFloppyClueAnimationFinished());
  EXPECT_TRUE(Shows("lid_opened"));
  EXPECT_FALSE(Shows("lid_closed"));
  // The final line comes before the end: the talk has to be dismissed and Quorrin shown before the
  // location may finish.
  EXPECT_FALSE(isEnded);
  SkipTalk();
  ASSERT_TRUE(WaitUntil([] { return Shows("quorrin"); }, 5));
  Wait(2);
  Snap("quorrin_awake");
  EXPECT_TRUE(WaitUntil([this] { return isEnded; }, 10));
}

// The second run starts one second after the first and clears the flag again. At 2.1 seconds the
// first run has finished and set it, although the second is only 1.1 seconds old, so the flag
// tells that some run has ended, not that none is left.
TEST_F(NewLifeTest, EachRunOfTheExtinguisherClearsTheFlagAndSetsItWhenItEnds) {
  Play(kName);
  const auto den = Den();
  den->StartRoutine(den->OnExtinguisherPlaced());
  Wait(1);
  EXPECT_FALSE(den->IsExtinguishAnimFinished());
  EXPECT_TRUE(Shows("extinguisher_spray"));
  den->StartRoutine(den->OnExtinguisherPlaced());
  Wait(1.1);
  EXPECT_TRUE(den->IsExtinguishAnimFinished()) << "the first run has ended";
  EXPECT_FALSE(Shows("fire"));
  Wait(1);
  EXPECT_TRUE(den->IsExtinguishAnimFinished());
  EXPECT_TRUE(Find<ItemInter>("laptop")->IsInteractionEnabled());
}

TEST_F(NewLifeTest, TheTapeShowsItsNotesAtOnceAndSilentlyWhenEffectsAreOff) {
  PlayTheTape(false);
  EXPECT_TRUE(Find("notes")->IsActive());
  EXPECT_EQ(std::ranges::count(Sounds(), "new_life_tape"), 0);
}

// With effects on, the notes wait for the tape to click in: they are hidden after the first frame
// and there within a second, and the music has played exactly once.
TEST_F(NewLifeTest, TheTapeShowsItsNotesWithItsMusicAfterItClicksIn) {
  PlayTheTape(true);
  EXPECT_FALSE(Find("notes")->IsActive());
  Wait(1);
  EXPECT_TRUE(Find("notes")->IsActive());
  EXPECT_EQ(std::ranges::count(Sounds(), "new_life_tape"), 1);
}

TEST_F(NewLifeTest, CoffeeLeftBrewingIsServedOnTheWayBack) {
  Play(kName);
  Go("to_kitchen");
  SkipTalk();
  Touch("coffee_robot_button");
  SkipTalk();
  // Makes sure the robot is still brewing when the player leaves; otherwise the way back would
  // test nothing.
  ASSERT_FALSE(Den()->IsCoffeeRobotAnimFinished());
  Go("kitchen/exit_button");
  SkipTalk();
  Wait(3);
  Go("to_kitchen");
  SkipTalk();
  ASSERT_TRUE(WaitUntil([this] { return Den()->IsCoffeeRobotAnimFinished(); }, 5));
  EXPECT_TRUE(CanTouch("coffee_mug"));
}

TEST_F(NewLifeTest, TheSmokeRollsInFromItsStartToItsOwnPlace) {
  Play(kName);
  const auto smoke = Find<SpriteRenderer>("smoke_screen");
  // Read before the routine starts, since the smoke is moved away from here and has to come back
  // to it.
  const Vec3 place = smoke->node->LocalPosition();
  EXPECT_FALSE(smoke->node->IsActive());
  const RoutineHandle rolling = Den()->StartRoutine(Den()->ShowSmoke());
  Wait(0.5);
  EXPECT_TRUE(smoke->node->IsActive());
  EXPECT_LT(smoke->color.a, 0.5f);
  EXPECT_GT(glm::distance(smoke->node->LocalPosition(), place), 0.1f);
  Wait(0.6);
  // By 1.1 seconds the routine is over while the fade and the movement go on, so whoever waits for
  // the routine does not wait for the full smoke.
  EXPECT_FALSE(rolling.IsRunning()) << "the routine ends before the smoke does";
  Wait(3);
  EXPECT_FLOAT_EQ(smoke->color.a, 1);
  EXPECT_LT(glm::distance(smoke->node->LocalPosition(), place), 0.001f);
}

// The loop looks at the clue's flag between passes and not during one. So 0.2 seconds after the
// flag is set the file is still moving, and by 1.2 seconds the pass has ended and the loop is
// gone.
TEST_F(NewLifeTest, TheMonitorsLoopEndsAtTheFirstPassAfterTheClueIsActivated) {
  Play(kName);
  Clue()->OnOkCLicked();
  Wait(0.3);
  ASSERT_TRUE(Find("monitor_loop")->IsActive());
  const Vec2 hopping = Where("file_bg");
  Clue()->IsClueActivated = true;
  Wait(0.2);
  EXPECT_TRUE(Find("monitor_loop")->IsActive()) << "a pass under way is finished";
  EXPECT_NE(Vec2(Where("file_bg")), hopping);
  Wait(1);
  EXPECT_FALSE(Find("monitor_loop")->IsActive());
}

// Each find stands for the steps that led to it: the laptop for the fire that was put out, the
// book for the opened box, the notes for the tape in the deck and the mug for the robot's finished
// work. Those steps must not be offered again.
TEST_F(NewLifeTest, AResumedPlayLeavesWhatTheFindsUsedUp) {
  Play(kName, {"notes", "laptop", "book", "coffee_mug"});
  for (const char* gone : {"fire", "fire_smoke", "extinguisher", "box_flaps", "tape_deck_empty"}) {
    EXPECT_FALSE(Shows(gone)) << gone;
  }
  EXPECT_TRUE(Find("tape_in_deck")->IsActive());
  EXPECT_FALSE(Find<ClickCatcher>("coffee_robot_button")->IsInteractionEnabled());
  EXPECT_EQ(Playing("coffee_robot"), LocNewLife_::Idle2Anim);

  // The tape is in the deck, so the drawer holds only the pen.
  TouchAndListen("backpack_on_floor");
  // The backpack is not among the finds, so it still has to be picked up before the desk can be
  // opened.
  Go("to_desk");
  SkipTalk();
  LoadTheProgram();
  TouchAndListen("drawer");
  EXPECT_TRUE(Shows("pen"));
  EXPECT_FALSE(Shows("cassette"));
  for (const char* lamp : {"lamp_0", "lamp_1", "lamp_2", "lamp_3"}) {
    EXPECT_FALSE(Find(lamp)->IsActive()) << lamp;
    EXPECT_EQ(Find(lamp)->LocalScale().z, 0) << lamp;
  }
}

}  // namespace
}  // namespace test
