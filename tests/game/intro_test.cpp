/*
 * Runs the real intro scene from Phil's entry to the loading of the next scene, and a small
 * made-up sequence that has no cover between its shots.
 */
#include "engine/content/scenes.h"
#include "game/intro/intro_scenes.h"
#include "support/stage.h"

namespace test {
namespace {

using Intro = Stage;

TEST_F(Intro, PhilWalksInThenTheCameraClosesOnHisFaceThenTheGameLoads) {
  Load("Afterwards: {tag: game}");
  // The intro sits at index 1, and the scene after it in the list is the one it must load.
  Scenes::SetList({"", "IntroScene", "Afterwards"});
  Scenes::Load(1);
  ASSERT_TRUE(WaitUntil([] { return !Scenes::IsLoading(); }));

  Wait(1);
  const float entry = Find("intro_phil")->Position().x;
  EXPECT_GT(entry, Camera::ViewOf(Camera::Main()).max.x);
  EXPECT_FALSE(Find("face")->IsActive());
  Wait(2);
  // He walks left at 1.7 units a second, so two seconds take him 3.4 units from where he entered.
  EXPECT_NEAR(entry - Find("intro_phil")->Position().x, 2 * 1.7f, 0.05f);

  ASSERT_TRUE(WaitUntil([] { return Find("face")->IsActive(); }));
  EXPECT_FALSE(Find("town")->IsActive());
  ASSERT_TRUE(WaitUntil([] { return Scenes::IsLoading(); }));
  EXPECT_EQ(Camera::Main()->orthographicSize, 6.5f);
  EXPECT_TRUE(WaitUntil([] { return Scenes::CurrentName() == "Afterwards"; }));
}

TEST_F(Intro, WithoutACoverTheShotsFollowAtOnce) {
  // Shot b finishes itself the moment it starts. Ending a must therefore start b, end it and show
  // the last node within a single step.
  Load(R"(
intro:
  CutSceneHandler: {sceneBehaviours: [a, b], OnCutSceneFinished: end.Show}
  children: {a: {DefCutScene: {}}, b: {DefCutScene: {OnSceneStarted: b.FinishScene}}, end: {active: false}}
)");
  Wait(5);
  EXPECT_FALSE(Find("end")->IsActive());
  Find<game::DefCutScene>("a")->FinishScene();
  Step();
  EXPECT_TRUE(Find("end")->IsActive());
}

}  // namespace
}  // namespace test
