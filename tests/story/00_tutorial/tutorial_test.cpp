/*
 * Starts the tutorial location with its guide left out and checks its opening, a glowing item, the
 * traces of found objects and the ball's roll. Each test passes through the same opening talk
 * first, since it has to be tapped away before the location can be played.
 */
#include "story/00_tutorial/loc_tutorial.h"
#include "support/location_stage.h"

namespace test {
namespace {

using namespace story::tutorial;

class TutorialLocationTest : public LocationStage {
 protected:
  // Switches the opening scene on by hand and skips its talk. A failed ASSERT here leaves only
  // this helper; the test itself goes on.
  void PlayWithoutGuide(const std::vector<std::string>& found = {}) {
    Start("Tutorial", found);
    loc.As<LocTutorial>()->cutScene->SetActive(true);
    ASSERT_TRUE(WaitUntil(IsTalking));
    SkipTalk();
  }
};

TEST_F(TutorialLocationTest, TheOpeningGivesTheCameraBackAndTheOfficeIsRemarkedOnOnce) {
  PlayWithoutGuide();
  EXPECT_EQ(Camera::Main()->node->Position().x, 0);
  Go("outside/door");
  EXPECT_TRUE(WaitUntil(IsTalking, 1));
  SkipTalk();
  Go("office/exit_button");
  Go("outside/door");
  // The same door as before, now with a longer wait, must start no talk.
  EXPECT_FALSE(WaitUntil(IsTalking, 2));
}

TEST_F(TutorialLocationTest, AGlowLiftsAllOfItsItemAndPutsItBack) {
  PlayWithoutGuide();
  const auto glow = Find<TutItemGlow>("office/poster");
  const auto sorting = [](const char* name) {
    return std::pair(Find<Renderer>(name)->sortingLayer, Find<Renderer>(name)->sortingOrder);
  };
  glow->HighlightOverDark();
  // The glow lies one order below the item's part, and both move to the overlay.
  EXPECT_EQ(sorting("poster_glow"), std::pair(SortingLayer::Overlay, 9));
  EXPECT_EQ(sorting("poster_dog"), std::pair(SortingLayer::Overlay, 10));
  glow->RemoveHighlight();
  glow->HighlightAtOrigin();
  for (const char* name : {"office/poster", "poster_glow", "poster_dog"}) {
    EXPECT_EQ(sorting(name), std::pair(SortingLayer::Default, 0)) << name;
  }
}

TEST_F(TutorialLocationTest, FoundObjectsLeaveTheirTracesAndWithoutAGuideTheClueCompletes) {
  // These six are restored as already found, so their nodes must be gone without any of them being
  // played.
  PlayWithoutGuide({"wallet", "ball", "chair", "dog", "baton", "heart"});
  for (const char* gone : {"wallet", "stick", "chair_seat", "chair_back", "chair", "poster_dog", "flag", "baton"}) {
    EXPECT_FALSE(Find(gone)->IsActive()) << gone;
  }
  EXPECT_TRUE(Find("flag_gathered")->IsActive());
  EXPECT_TRUE(WaitUntil([this] { return isEnded; }, 5));
}

TEST_F(TutorialLocationTest, TheBallRollsOffTheCarTurningAnticlockwise) {
  PlayWithoutGuide();
  const auto tutorial = loc.As<LocTutorial>();
  const Ref<Node> ball = Find("ball_on_car");
  const float start = ball->LocalAngle();
  tutorial->AnimateBall();
  Wait(0.5);
  // A quarter turn in half a second is 180 degrees a second, so the tolerance of 6 degrees allows
  // for about a thirtieth of a second. A positive angle is anticlockwise.
  EXPECT_NEAR(ball->LocalAngle() - start, 90, 6);
}

}  // namespace
}  // namespace test
