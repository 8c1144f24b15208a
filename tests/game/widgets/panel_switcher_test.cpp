#include "game/menus/main/panel_switcher.h"
#include "support/interface.h"

namespace test {
namespace {

using namespace game;

using PanelSwitcherTest = Stage;

// The reset after a hide stops every shrink that is still on its way, the delayed ones included, here on an item that
// stays in view because it lies outside the panel that goes.
TEST_F(PanelSwitcherTest, ItemsThatShrinkWithADelayComeBackWhole) {
  Load(R"(
Top:
  Canvas: 0
  children:
    one: {Rect: {size: 400}, children: {a: {Rect: {size: 100}}, b: {Rect: {size: 100}}}}
    c: {Rect: {size: 100}}
    two: {Rect: {size: 400}, active: false, children: {d: {Rect: {size: 100}}}}
    switcher:
      PanelSwitcher: {panel_1: one, panel_2: two, itemsForAnimatingSwitch_1: [a, b, c], itemsForAnimatingSwitch_2: [d],
                      itemsAnimDuration: 1, delayBeforeItemsAnim: 0.15}
)");
  Find<PanelSwitcher>("switcher")->Hide_1_Show_2();
  Wait(1.5);
  EXPECT_FALSE(Find("one")->IsActive());
  EXPECT_TRUE(Find("two")->IsActive());
  EXPECT_EQ(Find("c")->LocalScale().x, 1);
}

}  // namespace
}  // namespace test
