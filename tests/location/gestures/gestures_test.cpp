/*
 * Records the calls of a gesture detector as a string of words and compares it with what a given
 * movement, pause or collider change should produce. Reading the record empties it, so each check
 * covers the input since the last one. The last test moves on to ClickCatcher, which answers on
 * press and recolours its sprite while disabled.
 */
#include "location/gestures/click_catcher.h"
#include "support/item_stage.h"

namespace test {
namespace {

class GestureTest : public ItemStage, public IGestureListener {
 public:
  GestureTest() {
    Lay("\n  pad: {size: [4, 4], GestureDetector: {}}");
    Find<GestureDetector>("pad")->setGestureListener(this);
  }

  std::string Seen() { return std::exchange(seen, {}); }

 private:
  void TouchDown(Vec3) override { seen += "press "; }
  void TouchUp(bool isDragged) override { seen += isDragged ? "drop " : "lift "; }
  void clicked() override { seen += "click "; }
  void doubleClicked() override { seen += "double "; }
  // A drag is reported many times during one movement, so a run of reports is kept as one word;
  // otherwise the record would depend on the number of frames.
  void Dragged(Vec3) override { seen += seen.ends_with("drag ") ? "" : "drag "; }
  void Swiped(SwipeDirection dir) override { seen += EnumName(dir); }

  std::string seen;
};

TEST_F(GestureTest, DistanceAndTimeTellTheGesture) {
  const struct {
    Vec2 way;
    double seconds;
    const char* seen;
  } cases[] = {
      {{0.04, 0}, 0.1, "press lift click "},
      {{0.08, 0}, 0.1, "press drag drop "},
      {{2, 0}, 0.7, "press drag drop "},
      {{0.3, 0.28}, 0.1, "press drag drop right"},
      {{0.3, -0.28}, 0.1, "press drag drop right"},
      {{0.28, 0.3}, 0.1, "press drag drop up"},
      {{-0.28, 0.3}, 0.1, "press drag drop up"},
      {{-0.3, -0.1}, 0.1, "press drag drop left"},
      {{-0.28, -0.3}, 0.1, "press drag drop down"},
      {{0, -5}, 0.5, "press drag drop down"},
  };
  // A movement of 0.04 is still a click and 0.08 is a drag. A swipe adds its direction after the
  // drop, taken from the longer axis: {0.3, 0.28} is right, {0.28, 0.3} is up. Covering 2 units in
  // 0.7 seconds is too slow for one.
  for (const auto& [way, seconds, seen] : cases) {
    Drag({0, 0}, way, seconds);
    EXPECT_EQ(Seen(), seen) << way.x << ", " << way.y;
  }

  // Quick but back at its starting point, the movement has no direction to report, though it did
  // travel far enough to be a drag.
  Press({0, 0});
  MoveTo({1, 0}, 0.1);
  MoveTo({0, 0}, 0.1);
  Release();
  EXPECT_EQ(Seen(), "press drag drop ");
}

TEST_F(GestureTest, ClicksPairUpWithinTheWindow) {
  // The third tap follows a double click at once and yet starts a new pair. The fourth comes after
  // 0.4 seconds, too late for that pair, and becomes the first half of the next.
  for (const auto& [pause, isDouble] : {std::pair{0.0, false}, {0.3, true}, {0.0, false}, {0.4, false}, {0.0, true}}) {
    Wait(pause);
    Tap("pad");
    EXPECT_EQ(Seen(), isDouble ? "press lift click double " : "press lift click ");
  }
}

TEST_F(GestureTest, APressOutlastsItsCollider) {
  Press({0, 0});
  Find<Collider>("pad")->SetEnabled(false);
  // The press began on the pad, so its release still counts as a click there, while the new tap
  // finds no collider and adds nothing.
  Release();
  Tap("pad");
  EXPECT_EQ(Seen(), "press lift click ");
}

using CatcherTest = ItemStage;

TEST_F(CatcherTest, AnswersThePressAndKeepsItsOwnColourWhenDisabledEarly) {
  const auto catcher = Load(R"(
Button:
  size: [1, 1]
  SpriteRenderer: {color: "#ff0000"}
  ClickCatcher: {clickSound: pop, changeDisableStateColor: true, disableStateColor: "#000000"}
)")
                           ->Get<ClickCatcher>();
  Listen(catcher->OnClicked, "clicked");
  // Disabled before the first frame, the catcher must already have remembered the sprite's red, or
  // enabling it would bring back black.
  catcher->EnableInteraction(false);
  Step();
  Tap("Button");
  EXPECT_EQ(Find<SpriteRenderer>("Button")->color, kBlack);

  catcher->EnableInteraction(true);
  EXPECT_EQ(Find<SpriteRenderer>("Button")->color, (Color{1, 0, 0, 1}));
  Press({0, 0});
  EXPECT_EQ(Heard(), Names{"clicked"});
  EXPECT_EQ(Sounds(), Names{"pop"});
}

}  // namespace
}  // namespace test
