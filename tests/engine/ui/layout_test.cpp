/*
 * Checks where rects end up on a canvas and what an image paints inside its rect. Scenes are
 * loaded from text, and Edges gives left, bottom, right and top as whole numbers around the canvas
 * centre. Layout tests change a parent, the screen or a child and read the edges again, sometimes
 * without a frame in between. Painting is measured with a painter that adds up areas instead of
 * drawing.
 */
#include "support/interface.h"

namespace test {
namespace {

using Layouts = Stage;
using Four = std::array<int, 4>;

TEST_F(Layouts, ARectIsPlacedAsItIsWritten) {
  // The canvas is 1080 by 2160 units. Four margins go left, top, right, bottom: 10 and 30 give
  // -530 and 510, while 20 and 40 give 1060 and -1040. An offset of -100 from the top puts the
  // centre at 980, and a height of 144 spans 908 to 1052.
  const std::pair<const char*, Four> cases[] = {
      {"Rect: fill", {-540, -1080, 540, 1080}},
      {"Rect: {anchor: fill, margin: [10, 20, 30, 40]}", {-530, -1040, 510, 1060}},
      {"Rect: {anchor: top, at: [0, -100], size: [600, 144]}", {-300, 908, 300, 1052}},
      {"Rect: {anchor: fill_bottom, height: 330, margin: [20, 0]}", {-520, -1080, 520, -750}},
      {"Rect: {anchor: right, pivot: top_right, size: 100}, at: [-10, 0]", {430, -100, 530, 0}},
      {"Rect: {anchor: [0.5, 0, 1, 0.25]}", {0, -1080, 540, -540}},
  };
  for (const auto& [written, edges] : cases) {
    const auto canvas = Load(fmt::format("Top: {{Canvas: 0, children: {{it: {{{}}}}}}}", written));
    EXPECT_EQ(Edges("it"), edges) << written;
    canvas->Destroy();
    Step();
  }
  EXPECT_NE(LoadError("Top: {Rect: middle}").find("middle"), std::string::npos);
}

TEST_F(Layouts, ARectFollowsItsParentAtOnceAndKeepsWhereItWasMoved) {
  Load(R"(
Top:
  Canvas: 0
  children:
    bar:
      Rect: {anchor: fill_top, height: 200}
      active: false
      children:
        gear: {Rect: {anchor: right, at: [-100, 0], size: 100}}
)");
  const auto gear = Find<Rect>("gear");
  // Moving the node is written back to the rect: -100 becomes -150, and the later resizes keep
  // that distance.
  gear->node->SetLocalPosition(Vec2(gear->node->LocalPosition()) - Vec2(50, 0));
  EXPECT_EQ(gear->AnchoredPosition(), Vec2(-150, 0));

  Screen::Resize({600, 1080});
  Step();
  // The canvas is now 1200 wide, so the gear's centre is at 600 - 150 = 450. The bar is inactive
  // throughout, yet its child must follow.
  EXPECT_EQ(Edges("gear"), (Four{400, 930, 500, 1030}));
  Find<Rect>("bar")->SetHeight(400);
  EXPECT_EQ(Edges("gear"), (Four{400, 830, 500, 930}));

  tween::AnchoredMoveY(gear, 100, 0.2f);
  tween::Resize(gear, {50, 50}, 0.2f);
  Wait(0.3);
  EXPECT_EQ(Edges("gear"), (Four{425, 955, 475, 1005}));
}

TEST_F(Layouts, NestedLayoutsFitTheirActiveChildren) {
  Load(R"(
Top:
  Canvas: 0
  children:
    column:
      Rect: {width: 400}
      Column: {spacing: 20, padding: 10, fit: true}
      children:
        badge: {Rect: {size: 500, free: true}}
        row:
          Rect: {height: 100}
          Row: {spacing: 40, fit: true}
          children: {a: {Rect: {size: 100}}, b: {Rect: {size: 60, pivot: top_left}}}
        grid:
          Rect: {anchor: fill_x, margin: [100, 0, 0, 0]}
          Grid: {columns: 2, spacing: 10, fit: true, align: left}
          children: {c: {Rect: {size: 50}}, d: {Rect: {size: 50}}, e: {Rect: {size: 50}}}
)");
  // The height is 10 + 100 + 20 + 110 + 10 = 250, the grid being two rows of 50 with 10 between.
  // The free badge of 500 takes no part.
  EXPECT_EQ(Edges("column"), (Four{-200, -125, 200, 125}));
  EXPECT_EQ(Edges("b"), (Four{40, 35, 100, 95}));
  EXPECT_EQ(Edges("e"), (Four{-100, -115, -50, -65}));

  Find<Rect>("row")->SetAnchoredX(70);
  Step();
  EXPECT_EQ(Find<Rect>("row")->AnchoredPosition().x, 70) << "an unchanged layout leaves room for animation";

  Find("e")->SetActive(false);
  Step();
  EXPECT_EQ(Edges("column"), (Four{-200, -95, 200, 95}));
  // A left edge of -100 means the row is centred again: hiding e changed the layout, and the new
  // pass replaced the 70 set by hand.
  EXPECT_EQ(Edges("a"), (Four{-100, -15, 0, 85}));
}

/// Adds up the area that it is asked to paint.
struct Meter : Painter {
  void Quad(const Texture*, const std::array<Corner, 4>& corners) override {
    const Vec2 a = corners[2].position - corners[0].position, b = corners[3].position - corners[1].position;
    // Half the cross product of the diagonals is the area of a convex quad, and it still holds
    // when two corners meet and leave a triangle.
    area += std::abs(a.x * b.y - a.y * b.x) / 2;
  }
  void Rectangle(const Texture*, const Box& box, const Box&, Color) override {
    area += box.Size().x * box.Size().y;
    boxes.push_back(box);
  }
  float PixelsPerUnit() const override { return 1; }

  float area = 0;
  std::vector<Box> boxes;
};

TEST_F(Layouts, AnImageKeepsItsBordersAndPaintsItsShare) {
  const auto image = Load("It: {Rect: {size: [400, 200], pivot: bottom_left}, Image: {}}")->Get<Image>();
  const auto paint = [&] {
    Meter meter;
    image->Draw(meter);
    return meter;
  };
  image->sprite = std::make_shared<Picture>(
      Picture{.uv = {{0, 1}, {1, 0}}, .box = {{0, 0}, {100, 100}}, .slice = {10, 20, 30, 40}});
  // Index 4 of the nine pieces is the middle one. The slice is left, top, right, bottom, so it
  // runs from 10 to 400 - 30 and from 40 to 200 - 20.
  EXPECT_EQ(paint().boxes.at(4), (Box{{10, 40}, {370, 180}}));

  for (const FillMethod method : {FillMethod::Horizontal, FillMethod::Vertical, FillMethod::Radial}) {
    for (const float amount : {0.0f, 0.375f, 1.0f}) {
      image->fill = method;
      image->fillAmount = amount;
      EXPECT_NEAR(paint().area, 400 * 200 * amount, 1) << EnumName(method);
    }
  }
  image->keepAspect = true;
  // A square picture fits into 400 by 200 as 200 by 200, centred with 100 free on either side.
  EXPECT_EQ(image->LocalBounds(), (Box{{100, 0}, {300, 200}}));
}

}  // namespace
}  // namespace test
