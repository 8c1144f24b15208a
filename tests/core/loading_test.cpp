/*
 * Loads templates and scenes through the asset factory and the loading screen, and checks who gets
 * an answer, when, and what is left in the world. The fixture adds three templates: one that
 * works, one without a collider and one whose radius is not a number. Note builds a callback that
 * records the result and whether the screen was up at that moment, so the tests can check the
 * order of the two.
 */
#include "core/loading/loading_screen.h"
#include "engine/content/scenes.h"
#include "engine/physics/collider.h"
#include "support/core_stage.h"

namespace test {
namespace {

class LoadingTest : public CoreStage {
 protected:
  struct Answer {
    Ref<Collider> made;
    std::string error;
    bool screenWasUp;
  };

  LoadingTest() {
    machine.extraFiles["loading_test.scene.yaml"] = R"(
Crate: {Collider: {radius: 1}}
Bare: {}
Broken: {Collider: {radius: wide}}
)";
    for (const char* key : {"Crate", "Bare", "Broken"}) {
      machine.indexLines += fmt::format("Object {} loading_test.scene.yaml\n", key);
    }
    Restart();
  }

  static AssetFactory& Factory() { return Service<AssetFactory>(); }
  static bool IsScreenUp() { return Find("LoadingScreen")->IsActive(); }
  AssetFactory::Loaded<Collider> Note(Owner owner) {
    return {owner,
            [this](Ref<Collider> made, const std::string& error) { answers.push_back({made, error, IsScreenUp()}); }};
  }

  std::vector<Answer> answers;
};

TEST_F(LoadingTest, InstancesOfOneKeyAreReleasedOneByOne) {
  Factory().LoadAsset<Collider>("Crate", Note(this));
  Factory().LoadAsset<Collider>("Crate", Note(this));
  // Answers do not arrive inside the call itself.
  EXPECT_TRUE(answers.empty());
  ASSERT_TRUE(WaitUntil([&] { return answers.size() == 2; }));

  const Ref<Node> stranger = World::Create("Crate");
  // Of three releases one is valid: the second has the wrong key for its node, and the third a
  // node that the factory did not make.
  Factory().ReleaseAsset("Crate", answers[0].made->node);
  Factory().ReleaseAsset("Bare", answers[1].made->node);
  Factory().ReleaseAsset("Crate", stranger);
  Step();
  EXPECT_FALSE(answers[0].made);
  EXPECT_TRUE(answers[1].made);
  EXPECT_TRUE(stranger);
}

TEST_F(LoadingTest, AFailureIsOneErrorAfterTheScreenHasGone) {
  // Not in the index, not readable, and without a Collider. Bare comes last because its message is
  // checked after the loop.
  for (const char* key : {"Nowhere", "Broken", "Bare"}) {
    SCOPED_TRACE(key);
    answers.clear();
    Factory().LoadAssetWithLoadingScreen<Collider>(key, Note(this));
    EXPECT_TRUE(IsScreenUp());
    Wait(2);
    ASSERT_EQ(answers.size(), 1);
    EXPECT_FALSE(answers[0].made || answers[0].screenWasUp || answers[0].error.empty());
    EXPECT_FALSE(World::Find(key));
  }
  EXPECT_EQ(answers[0].error, "Some dependencies issues or no component of type Collider was found for the key Bare");
  EXPECT_EQ(TakeErrors().size(), 1) << "the broken template's own";
}

TEST_F(LoadingTest, TheBarRunsAfterTheProgressAndHidingFreesWhoeverWaits) {
  auto& controller = Service<LoadingScreenController>();
  const float& fill = Find<LoadingScreen>("LoadingScreen")->progressBar->FillAmount;
  controller.ShowLoadingScreen();
  controller.SetLoadingProgress(0.5f);
  const Signal half = controller.WaitUntilProgressFinishes();
  Wait(0.15);
  EXPECT_FALSE(half.IsRaised());
  Wait(1);
  EXPECT_TRUE(half.IsRaised());
  EXPECT_NEAR(fill, 0.5f, 0.05f);

  // As when two loads overlap and the other is done first.
  controller.SetLoadingProgress(1);
  const Signal full = controller.WaitUntilProgressFinishes();
  controller.HideLoadingScreen();
  // Hiding must raise the signal though the bar has had no time to arrive; otherwise a routine
  // waiting on it would hang.
  EXPECT_TRUE(full.IsRaised());
}

TEST_F(LoadingTest, ALoadThatNobodyAwaitsAnyMoreLeavesNothingBehind) {
  const Ref<Node> caller = World::Create("caller");
  Factory().LoadAsset<Collider>("Crate", Note(caller));
  // The owner goes before the load is done, so no answer is due and the made node must not stay.
  caller->Destroy();
  Wait(1);
  EXPECT_FALSE(World::Find("Crate"));

  Factory().LoadAssetWithLoadingScreen<Collider>("Crate", Note(this));
  // Here the owner lives on, but the change of scene ends the load and takes the screen down.
  Scenes::Load("Bare");
  Wait(1);
  EXPECT_TRUE(answers.empty());
  EXPECT_FALSE(IsScreenUp());
}

TEST_F(LoadingTest, ASceneIsHeldBackUntilTheBarHasMoved) {
  // Called for its effect: the LoadingScreen node must be there for the Find below.
  Service<LoadingScreenController>();
  SceneLoader loader("Bare");
  Find<LoadingScreen>("LoadingScreen")->Load(loader, true);
  Wait(0.6);
  EXPECT_TRUE(IsScreenUp());
  EXPECT_NE(Scenes::CurrentName(), "Bare");
  Wait(0.5);
  EXPECT_FALSE(IsScreenUp());
  EXPECT_EQ(Scenes::CurrentName(), "Bare");
}

TEST_F(LoadingTest, AKeyedSceneIsNotHeldBack) {
  KeyedSceneLoader loader("Bare");
  // The loader runs as a plain routine, without a loading screen to wait for.
  const RoutineHandle load = StartRoutine(loader.Load({}, Signal()));
  EXPECT_TRUE(WaitUntil([&] { return !load.IsRunning(); }));
  EXPECT_EQ(Scenes::CurrentName(), "Bare");
}

}  // namespace
}  // namespace test
