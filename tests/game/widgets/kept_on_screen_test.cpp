#include "game/menus/map/kept_on_screen.h"
#include "support/interface.h"

namespace test {
namespace {

using namespace game;

/// A plate 300 wide under a pin, on a canvas 1080 wide whose left edge is at x -540.
struct KeptOnScreenTest : Stage {
  KeptOnScreenTest() {
    Load(R"(
Top:
  Canvas: 0
  children:
    pin:
      Rect: {size: 100}
      children:
        plate: {Rect: {at: [0, -80], size: [300, 60]}, KeptOnScreen: {margin: 20}}
)");
    Step();
  }
  /// Where the plate's middle stands from its pin's, once the pin is at x.
  float PlateAt(float x) {
    Find<Rect>("pin")->SetAnchoredX(x);
    Step();
    return Find("plate")->Position().x - Find("pin")->Position().x;
  }
};

TEST_F(KeptOnScreenTest, APlateSlidesInFromAnEdgeAsFarAsHalfItsWidthAndIsHiddenBeyond) {
  const auto scale = Find("Top")->WorldScale().x;
  const std::vector<std::pair<float, float>> cases = {
      {0, 0},       // well inside
      {-400, 30},   // its left end at -550: in to -520
      {400, -30},   // the same on the right
      {-450, 80},   // its left end at -600
      {-700, 150},  // no further than half its width
  };

  for (const auto& [pin, plate] : cases) EXPECT_NEAR(PlateAt(pin), plate * scale, 0.01) << "pin at " << pin;
  EXPECT_EQ(Find<Group>("plate")->alpha, 0) << "Cut off at the edge, it is not shown";
  PlateAt(-450);
  EXPECT_EQ(Find<Group>("plate")->alpha, 1);
}

}  // namespace
}  // namespace test
