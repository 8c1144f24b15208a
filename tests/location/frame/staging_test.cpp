// Remarks, calls, cut scenes and the scroller.

#include "location/cut_scenes/cut_scene.h"
#include "location/frame/trial.h"
#include "location/talk/narrative_displayer.h"

namespace test {
namespace {

using Staging = Trial;

TEST_F(Staging, ARemarkComesAfterItsDelayUnlessCancelledEvenFromAnInactiveObject) {
  Play(Load(Variant("aside: {use: remark, text: trialYard, delay: 2, done: cup.Hide, active: false}")));
  Touch("vase");
  EXPECT_EQ(Listen(), Texts{"A vase."});

  // The remark's object is inactive from the start, so its delay must run without the object being
  // active. The timer is killed at 1.9 of its 2 seconds; the next second would pass the due time,
  // and silence shows that nothing is left pending.
  const auto aside = Find<NarrativeDisplayer>("aside");
  aside->ShowMonolog();
  Wait(1.9);
  aside->KillTimerTween();
  Wait(1);
  EXPECT_FALSE(IsTalking());

  aside->ShowNarrative();
  Wait(2);
  // The cup is still there when the delay ends, as the done action runs after the remark has been
  // tapped away.
  EXPECT_TRUE(IsShown("cup"));
  EXPECT_EQ(Listen(), Texts{"A yard."});
  EXPECT_FALSE(IsShown("cup"));
}

TEST_F(Staging, ACallStartsInTheRightCloudAndPutsItselfAway) {
  Play("trial");
  const auto call = Find<WalkieTalkieLocService>("call");
  int ends = 0;
  const Action count{this, [&] { ++ends; }};
  StartRoutine(call->ShowForDalvo(false, count, {{"One"}, {"Two"}}));
  EXPECT_TRUE(IsShown("second_cloud") && !IsShown("first_cloud"));
  EXPECT_EQ(Listen(), (Texts{"One", "Two"}));
  // A call with no lines must still run its end action, which brings the count to 2.
  StartRoutine(call->ShowForSheriff(true, count, {}));
  EXPECT_EQ(ends, 2);
  EXPECT_FALSE(IsShown("call"));
}

TEST_F(Staging, CutScenesPlayInTurnAndCanBePlayedAgain) {
  Load(R"(
film:
  CutScenesControl: {playOnStart: true, startDelay: 1, OnCutScenesFinished: credits.Show}
  children:
    one: {active: false, CutScene: {}}
    two: {active: false, CutScene: {}}
    credits: {active: false}
)");
  // The second round shows that a replay waits out the start delay again: nothing at 0.9 seconds,
  // the first shot at 1.2.
  for (int play = 0; play < 2; ++play) {
    Wait(0.9);
    EXPECT_FALSE(IsShown("one"));
    for (const std::string shot : {"one", "two"}) {
      Wait(0.3);
      EXPECT_EQ(IsShown("one"), shot == "one");
      EXPECT_EQ(IsShown("two"), shot == "two");
      EXPECT_FALSE(IsShown("credits"));
      Find<CutScene>(shot)->FinishCutScene();
    }
    Step();
    EXPECT_TRUE(IsShown("credits"));
    Find("credits")->SetActive(false);
    Find<CutScenesControl>("film")->PlayCutScenes();
  }
}

TEST_F(Staging, AFingerNearAnEdgeSlidesAWideBackgroundToItsLimit) {
  const Ref<Node> wide = Load("wide: {SpriteRenderer: {fill: [19, 20]}, LocationScroller: {}}");
  Step(3);
  Press({4, 0});
  Wait(1);
  EXPECT_EQ(wide->Position().x, 0);
  MoveTo({5, 0}, kFrame);
  Wait(1);
  EXPECT_NEAR(wide->Position().x, -1.5, 0.06);
  MoveTo({-5, 0}, kFrame);
  // The first second moved it about 1.5. At that speed 5 seconds would lead from -1.5 to 6, so
  // resting at 3 proves the limit.
  Wait(5);
  EXPECT_NEAR(wide->Position().x, 3, 0.001);
}

}  // namespace
}  // namespace test
