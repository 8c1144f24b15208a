/*
 * Drags the three sliders of the tower's safe by their knobs and checks where they snap, when the
 * safe opens, and what restart and skip do to them. Positions come from marker nodes named after a
 * slider and a stop, so the tests hold no coordinates of their own. A slider has two sides that
 * can differ: where its knob stands and the index it reports, and the skip test depends on that
 * difference.
 */
#include "location/mini_game/mini_game.h"
#include "story/13_the_tower/safe/the_tower_safe_controller.h"
#include "tower_stage.h"

namespace test {
namespace {

using namespace story::tower;

class TowerSafeTest : public TowerStage {
 protected:
  void SetUp() override {
    PlayUpstairs();
    Open("to_safe");
    // The result is dropped on purpose: the call takes away the sounds of the way here, so that
    // Clicks counts from this point.
    Sounds();
  }
  static Ref<VerticalDragger> Slider(int n) { return Find<VerticalDragger>(fmt::format("slider_{}", n)); }
  static std::string Stop(int n, int k) { return fmt::format("stop_{}_{}", n, k); }
  /// Drags a slider by its knob so that it is let go at that point.
  void Slide(int n, Vec2 to) {
    const Vec2 from = Where(fmt::format("slider_{}", n));
    Drag(from, to);
    Wait(0.2);
  }
  static bool IsWon() { return Find<MiniGame>("safe")->node->Get<MiniGame>() && Shows("logbook"); }
  int Clicks() {
    const auto played = Sounds();
    return int(std::ranges::count(played, std::string("slider_click")));
  }
};

TEST_F(TowerSafeTest, ASliderStaysInItsSlotAndSnapsToTheNearestStop) {
  const auto slider = Slider(0);
  const float x = Where("slider_0").x;
  // Let go far above the slot: held at the top of its range, which is its first stop.
  Slide(0, Where(Stop(0, 0)) + Vec2(1.5f, 5));
  EXPECT_FLOAT_EQ(Where("slider_0").x, x);
  EXPECT_EQ(slider->CurrentIndex(), 0);
  // Between the second and third stops, nearer the third.
  Slide(0, glm::mix(Where(Stop(0, 1)), Where(Stop(0, 2)), 0.6f));
  EXPECT_EQ(slider->CurrentIndex(), 2);
  EXPECT_TRUE(IsNear("slider_0", Where(Stop(0, 2))));
  // Two drags were let go since SetUp, and two clicks were heard.
  EXPECT_EQ(Clicks(), 2);
  EXPECT_FALSE(Shows("logbook"));
}

TEST_F(TowerSafeTest, ItOpensAsTheLastSliderIsLetGoOnItsStop) {
  // The right stops are 1, 4 and 2 for sliders 0, 1 and 2. Slider 0 is first left on stop 3, so
  // letting the last slider go on its right stop is not enough, and moving slider 0 to stop 1 then
  // opens the safe.
  Slide(1, Where(Stop(1, 4)));
  Slide(0, Where(Stop(0, 3)));
  Slide(2, Where(Stop(2, 2)));
  EXPECT_FALSE(Shows("logbook")) << "one wrong stop keeps it shut";
  Slide(0, Where(Stop(0, 1)));
  Wait(3);
  EXPECT_TRUE(Shows("logbook"));
  EXPECT_TRUE(Shows("safe_open"));
}

TEST_F(TowerSafeTest, RestartAndSkip) {
  Slide(0, Where(Stop(0, 3)));
  Touch("safe/restart_button");
  for (int n = 0; n < 3; ++n) {
    EXPECT_EQ(Slider(n)->CurrentIndex(), 0);
    EXPECT_TRUE(IsNear(fmt::format("slider_{}", n), Where(Stop(n, 0))));
    // IsNear compares points in the plane, so a knob put back at the wrong depth would pass it;
    // the depth is checked apart.
    EXPECT_FLOAT_EQ(Find(fmt::format("slider_{}", n))->LocalPosition().z, -1);
  }
  Touch("safe/skip_button");
  Wait(0.2);
  for (int n = 0; n < 3; ++n) {
    const auto slider = Slider(n);
    EXPECT_TRUE(IsNear(fmt::format("slider_{}", n), Where(Stop(n, slider->SolutionIndex()))));
    EXPECT_EQ(slider->CurrentIndex(), 0) << "a skip moves the knobs only";
  }
  // The win after a skip cannot come from the reported indices, which are still 0 here.
  Wait(3);
  EXPECT_TRUE(Shows("logbook"));
}

}  // namespace
}  // namespace test
