/*
 * Plays a small trial location from its opening to the clue, and checks the parts that hold it
 * together. The play is kept as a list of moves that two tests share: one runs them through, the
 * other stops after a growing number of them and releases the location. The remaining tests load
 * variants of the same scene to check its placing, hint steps, the effects on found objects, and
 * the messages for scenes that are set up wrongly.
 */
#include "location/frame/trial.h"

namespace test {

REGISTER_COMPONENT(LocTrial);
REGISTER_COMPONENT(ItemClue_Trial);

namespace {

/// The whole play, cut into moves, each of which sets something off and leaves it running.
class WholePlay : public Trial {
 public:
  // The moves depend on each other and must run in order; the rope, for instance, is pressed in
  // one and let go in the next. Waits stand mostly at the start of the move that needs them, so
  // that the one before ends with its effect still running.
  std::vector<std::function<void()>> Moves() {
    return {
        [&] { Start("trial"); },
        [&] { Hear({"Dalvo opens."}), Touch("cup"); },
        [&] { Touch("to_chest"); },
        [&] { Hear({"A chest."}), Touch("ring"), Touch("chest/close_button"); },
        [&] { Touch("rope"); },
        [&] { Wait(2), Tap(Vec2(0, 0)); },
        [&] { Wait(4), Touch("to_study"); },
        [&] { Wait(1), OpenBackpack(), Press(Vec2(Find("rope_carried")->Position())), MoveTo(BelowHook()); },
        [&] { Release(), Wait(1), Touch("hat"), Touch("to_puzzle"), Touch("lever"); },
        [&] { Wait(1.5), Touch("medal"), Touch("puzzle/close_button"), Touch("study/exit_button"); },
        [&] { Wait(5), Touch("switch_button"); },
        [&] { Wait(1), Hear({"The Sheriff opens."}), Touch("boot"); },
        [&] { Wait(1), Hear({"Wrong screen."}), Go("to_yard"), Line(), Tap(Vec2(0, 1)); },
        [&] { Line(), Tap(Vec2(0, 1)); },
        [&] { Hear({"Come in, Dalvo.", "Here, Sheriff.", "The end."}); },
    };
  }

 private:
  // Compares the whole list of lines heard, so a missing, extra or misplaced line fails.
  void Hear(const Texts& lines) { EXPECT_EQ(Listen(), lines); }
  // Touches the button only when the rope is out of reach, since a touch on an open belt would
  // close it.
  void OpenBackpack() {
    if (!CanTouch("rope_carried")) Touch("dalvo_side/backpack_button");
    Wait(0.6);
  }
  static Vec2 BelowHook() { return Vec2(Find("hook")->Position()) - Vec2(0, 1); }
};

TEST_F(WholePlay, RunsFromTheOpeningToTheClueByPointerAlone) {
  for (const auto& move : Moves()) {
    // Checked before each move, so the end may not come early; after the last one it must have
    // come.
    EXPECT_FALSE(isEnded);
    move();
    Wait(0.3);
  }
  EXPECT_TRUE(isEnded);
  EXPECT_EQ(analytics.events, (Texts{"clue_activated School clue", "clue_found School clue"}));
  EXPECT_FALSE(SoundManager::shared->LocationMusicAudioSource()->IsPlaying());
}

TEST_F(WholePlay, CanBeReleasedInTheMiddleOfAnything) {
  const auto moves = Moves();
  // Each round starts afresh and goes one move further, so with 15 moves the list is replayed 1 +
  // 2 + ... + 15 = 120 moves in total.
  for (size_t count = 1; count <= moves.size(); ++count) {
    SCOPED_TRACE(count);
    Restart();
    // Asked for before the roots are counted, so that anything it sets up on first use is not
    // taken for something left behind.
    Service<AssetFactory>();
    const size_t roots = World::Roots().size();
    for (size_t i = 0; i < count; ++i) moves[i](), Wait(0.3);
    ReleaseLocation();
    // The pointer may still be down, as after the move that drags the rope, and letting go must do
    // no harm with the location gone.
    Release();
    Wait(3);
    EXPECT_EQ(World::Roots().size(), roots);
    EXPECT_EQ(Camera::Main()->orthographicSize, 13);
    SkipTalk();
  }
}

TEST_F(Trial, StartsBetweenTheBarsOnceItsOpeningIsClosed) {
  Find("top_of_location")->SetPosition(Vec2(0, 7));
  Find("bottom_of_location")->SetPosition(Vec2(0, -3));
  Start(Load(Variant("vase: {scale: [2, 2, 0.5]}")));
  EXPECT_EQ(Camera::Main()->orthographicSize, 26);
  // The location is centred between the two marks: (7 + -3) / 2 = 2.
  EXPECT_EQ(loc->node->Position(), Vec3(0, 2, 0));
  // The depth of 0.5 given in the scene does not survive; the node has 1 there.
  EXPECT_EQ(Find("vase")->LocalScale(), Vec3(2, 2, 1));
  EXPECT_EQ(Line(), "Dalvo opens.");
  EXPECT_FALSE(isStarted);
  SkipTalk();
  EXPECT_TRUE(isStarted);

  loc->EnableInteraction(false);
  EXPECT_FALSE(CanTouch("cup") || CanTouch("switch_button") || CanTouch("dalvo_side/backpack_button"));
}

TEST_F(Trial, ListsItsObjectsInTheOrderOfTheHintsAndTracksTheirSteps) {
  Play(Load(Variant("steps: {HintStepsContainer: [hat.Step(2), cup.Step(1)]}")));
  Texts names;
  for (const auto& item : loc->findableItems) names.push_back(item->node->name);
  EXPECT_EQ(names, kAllObjects);

  // The container completes the hat's second step while its first is still open, so the hat stays
  // at step 1. Touching the rope completes that first step, and the hint passes over the finished
  // second one to 3.
  Find<HintStepsContainer>("steps")->CompleteSteps();
  EXPECT_EQ(HintStepOf("cup"), 2);
  EXPECT_EQ(HintStepOf("hat"), 1);
  Touch("rope");
  EXPECT_EQ(HintStepOf("hat"), 3);
}

TEST_F(Trial, AFoundObjectPopsSparklesAndGoesEvenWhenItsViewCloses) {
  Play(Load(Variant("ring: {scale: 0.5, Findable: {finalFxScaleFactor: 2}}")));
  Touch("to_chest");
  SkipTalk();
  const Ref<Node> ring = Find("ring");
  std::vector<bool> reports;
  ring->Get<Findable>()->OnItemFound.Add(this, [&](Ref<Findable>, bool isFirst) {
    reports.push_back(isFirst);
    // Closes the view the ring lies in as soon as it is reported found. The ring must still be
    // active in the hierarchy 2.13 seconds after the touch, so it cannot depend on the chest to
    // finish its effect.
    Find("chest")->SetActive(false);
  });
  Touch("ring");
  Wait(0.43);
  EXPECT_NEAR(ring->LocalScale().x, 1.6, 0.02);
  Wait(0.55);
  EXPECT_FALSE(World::Find("Collect effect"));
  Wait(1.15);
  EXPECT_TRUE(World::Find("Collect effect"));
  EXPECT_TRUE(ring->IsActiveInHierarchy());
  Wait(0.2);
  EXPECT_FALSE(World::Find("Collect effect"));
  EXPECT_FALSE(ring->IsActive());
  EXPECT_EQ(reports, std::vector{true});
}

TEST_F(Trial, AThingReachesTheBeltWhenTheCollectEffectCannotBeLoaded) {
  Assets::Get().faults.missing = {"CollectBackpackItemFX"};
  // The vase is hidden by the event at the end of the flight, so its absence shows that the event
  // fired although the effect was missing.
  Play(Load(Variant("rope: {ItemForBackpack: {OnMoveToBackpackFinished: vase.Hide}}")));
  Touch("rope");
  Wait(1);
  TakeErrors();
  EXPECT_FALSE(World::Find("rope"));
  EXPECT_FALSE(IsShown("vase"));
  if (!CanTouch("rope_carried")) Touch("dalvo_side/backpack_button");
  Wait(0.6);
  EXPECT_TRUE(CanTouch("rope_carried"));
}

TEST_F(Trial, AHiddenObjectForTheBackpackCountsAsFoundWithoutTheFoundEffect) {
  Play(Load(Variant("cup: {use: backpack_item, title: trialRope, icon: trial_hall#cup, target: hook}")));
  const auto cup = Find<Findable>("cup");
  Touch("cup");
  Wait(2);
  EXPECT_FALSE(World::Find("Collect effect"));
  Tap(Vec2(0, 0));
  // Found is checked after the flight into the belt, as this object goes by way of the backpack
  // and not through the collect effect.
  Wait(4);
  EXPECT_TRUE(cup->IsFound());
  EXPECT_TRUE(Find("cup_carried")->IsActive());
}

TEST_F(Trial, ABrokenSetUpIsRefusedWithFileAndLine) {
  std::string crowd = "variant:\n  use: trial\n  Location: {findableItems: [cup";
  // One cup above and 32 more here make the 33 that the first case expects in its message.
  for (int i = 0; i < 32; ++i) crowd += ", cup";
  const std::pair<std::string, std::string> cases[] = {
      {crowd + "]}", "33 hidden objects"},
      {"variant: {use: trial, Location: {findableItems: cup}}", "1 hidden objects"},
      {"variant: {use: trial, Location: {findableItems: [cup, hat]}}", "a row for each"},
      {"variant: {use: trial, LocationTextsData: {startText: {message: trialRemark}}}", "Sheriff has no text"},
      {Variant("cup: {Findable: {uiIcon: none}}"), "needs an icon"},
      {Variant("well: {use: hidden_object, icon: trial_yard#well}"), "\"well\" has no hints"},
      {Variant("cup: ~"), "hints for \"cup\""},
      {Variant("clue: {ItemClue: {clueScreen: none, clueScreenIndex: 2}}"), "no screen 2"},
      {Variant("clue: ~"), "no clue"},
      {Variant("well: {ClickCatcher: {OnClicked: hat.Step(4)}}"), "steps 1 to 3"},
      {Variant("well: {use: door, to: hall}"), "is no screen of"},
      {Variant("well: {use: door, to: cup}"), "neither a screen"},
      {Variant("sheriff_side: {ScreensController: {screens: [street, yard, study]}}"),
       "seen from both sides, has no ScreenSide"},
      {Variant("well: {use: tap_remark, text: noSuchLine}"), "noSuchLine"},
      {Variant("yard: {ZoomedState: {conditionsForNarrativeShow: cup.IsShiny}}"), "IsShiny"},
  };
  // A scene passes when its load error holds both the words of the case and ".yaml:", so the
  // message has to name the problem and the place.
  for (const auto& [scene, problem] : cases) {
    const std::string error = LoadError(scene);
    EXPECT_NE(error.find(problem), std::string::npos) << problem << " / " << error;
    EXPECT_NE(error.find(".yaml:"), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace test
