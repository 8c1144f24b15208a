/*
 * Draws small scenes and compares the real pixels with a string of colour letters. Show replaces
 * the scene with one written as text and steps a frame; Look takes a photograph and reads one
 * letter for each point of the world it is given. The tests use this for sorting, batching, masks,
 * clips, window borders, shaders and lines.
 */
#include "engine/draw/camera.h"
#include "engine/draw/canvas.h"
#include "engine/draw/sprite_mask.h"
#include "engine/draw/sprite_renderer.h"
#include "support/stage.h"

namespace test {
namespace {

/// Looks at what the graphics device really draws.
class Pictures : public Stage {
 protected:
  /// The colour at each point of the world: Red, Green, Blue, Yellow, White, black (.) or another (?).
  std::string Look(std::initializer_list<Vec2> points) {
    const Pixels picture = machine.Photograph();
    std::string seen;
    for (const Vec2& point : points) {
      // The photograph covers the whole window, borders included, so the corner of the viewport is
      // added to the point's place in the view.
      const glm::ivec2 at(ViewToScreen(Camera::ViewOf({}), point) + Screen::Viewport().min);
      // Screen y grows upwards while the rows run from the top down, so y = 0 is the last row.
      const uint8_t* pixel = picture.Row(picture.height - 1 - at.y) + at.x * Pixels::kChannels;
      const bool isPure = std::all_of(pixel, pixel + 3, [](int channel) { return channel < 35 || channel > 220; });
      // Each channel gives 0 or 1, weighted 1, 2 and 4: yellow (255, 255, 0) is 1 + 2 = 3, the
      // letter Y. A channel from 35 to 220, as in half-transparent red, gives '?' instead.
      seen += isPure ? ".RGYB??W"[pixel[0] / 128 + pixel[1] / 128 * 2 + pixel[2] / 128 * 4] : '?';
    }
    return seen;
  }

  void Show(const std::string& children) {
    // Destroyed before the next is loaded, so that two scenes never lie over each other in a
    // photograph.
    if (shown) shown->Destroy();
    shown = Load("Root: {children: {" + children + "}}");
    Step();
  }

  Ref<Node> shown;
};

TEST_F(Pictures, OrderIsCanvasThenLayerOrderDepthAndTree) {
  // The first sprite is red and the second green, at the same place, and `seen` is the one on top.
  // With all else equal the later in the tree wins. A lower z is nearer, order outranks z, and a
  // layer outranks order: Front at -9 covers 9. A canvas lies above all that has none, even at -5.
  // OverInterface lies above a canvas of its own number, but not above a higher one.
  const struct {
    std::string first, second, seen;
  } cases[] = {
      {"", "", "G"},
      {"z: -1,", "", "R"},
      {"z: -2,", "z: -1,", "R"},
      {"z: 1,", "z: 2,", "R"},
      {"order: 1, z: 5,", "", "R"},
      {"", "order: -1, z: -5,", "R"},
      {"layer: Front, order: -9,", "order: 9,", "R"},
      {"Canvas: -5,", "layer: VeryTop,", "R"},
      {"Canvas: 1,", "Canvas: 0,", "R"},
      {"Canvas: 0, layer: Front, z: -1,", "Canvas: 0,", "G"},
      {"OverInterface: 0,", "Canvas: 0,", "R"},
      {"OverInterface: 0, layer: Background, order: -9,", "Canvas: 0, layer: VeryTop,", "R"},
      {"OverInterface: 0,", "Canvas: 1,", "G"},
      {"OverInterface: 0, order: 1,", "OverInterface: 0,", "R"},
      {"OverInterface: 0, layer: Front,", "OverInterface: 0, order: 9,", "R"},
      {"OverInterface: 5, Canvas: 0,", "Canvas: 1,", "G"},
  };
  for (const auto& [first, second, seen] : cases) {
    Show("a: {" + first + " SpriteRenderer: {fill: 100, color: '#ff0000'}}, " +  //
         "b: {" + second + " SpriteRenderer: {fill: 100, color: '#00ff00'}}");
    EXPECT_EQ(Look({{0, 0}}), seen) << first << " / " << second;
  }
}

TEST_F(Pictures, TexturesAndLightShareABatchAndKeepTheirLooks) {
  Show(R"(card: {picture: "test_card#card"},
          light: {at: [1, 1], SpriteRenderer: {fill: 1, color: "#00ff00", material: Additive}},
          turned: {at: [0, 6], angle: 90, picture: "test_card#card"})");
  // The card is red over blue. Green light added to red gives the Y, and a quarter turn brings red
  // to the left and blue to the right. The last point is empty background.
  EXPECT_EQ(Look({{-1, 1}, {-1, -1}, {1, 1}, {-1, 6}, {1, 6}, {3, 0}}), "RBYRB.");
}

TEST_F(Pictures, MasksCutOnlyThoseWhoAskAndAreInRange) {
  // The paint starts at order 0, outside the square's range, so at first only the disc cuts it.
  Show(R"(disc: {at: [-3, 0], SpriteMask: "test_card#disc"},
          square: {at: [3, 0], SpriteMask: {size: 4, range: {back: 4, front: 5}}},
          paint: {SpriteRenderer: {fill: 12, color: "#ff0000", maskInteraction: Inside}})");
  const auto paint = Find<Renderer>("paint");
  const auto look = [&] { return Look({{-3, 0}, {-1.2, 1.8}, {3, 0}}); };  // The second is in the disc's box only.
  EXPECT_EQ(look(), "R..");
  paint->sortingOrder = 5;
  // Order 5 is in the range and order 4 below is not: the range includes its front and leaves out
  // its back.
  EXPECT_EQ(look(), "R.R");
  paint->maskInteraction = MaskInteraction::Outside;
  EXPECT_EQ(look(), ".R.");
  paint->sortingOrder = 4;
  EXPECT_EQ(look(), ".RR");

  Find("disc")->SetActive(false);
  EXPECT_EQ(look(), "RRR");
  paint->maskInteraction = MaskInteraction::Inside;
  // With the disc off and order 4 out of the square's range no mask applies, and paint that shows
  // only inside masks vanishes altogether.
  EXPECT_EQ(look(), "...");
}

TEST_F(Pictures, ClipsAndGroupsHoldForTheirSubtreeOnly) {
  Show(R"(outer: {Clip: {}, Group: {}, children: {inner: {Clip: {}, SpriteRenderer: {fill: 12, color: "#ff0000"}}}},
          after: {at: [0, 8], SpriteRenderer: {fill: 1}})");
  Find("outer")->box = {{-2, -2}, {2, 2}};
  Find("inner")->box = {{0, -4}, {4, 4}};
  // Nested clips intersect: -2 to 2 with 0 to 4 leaves x from 0 to 2, so 1 is seen while -1 and 3
  // are cut. The sibling at y = 8 is in neither subtree.
  EXPECT_EQ(Look({{1, 0}, {-1, 0}, {3, 0}, {0, 8}}), "R..W");
  EXPECT_FALSE(Clip::Hides(*Find("inner"), {1, 0}));
  EXPECT_TRUE(Clip::Hides(*Find("inner"), {3, 0}));

  Find<Group>("outer")->alpha = 0.5f;
  EXPECT_EQ(Look({{1, 0}, {0, 8}}), "?W");
}

TEST_F(Pictures, AWideWindowWidensTheCanvasAndThenGetsBorders) {
  // The fill is far larger than the canvas, so any black seen at the sides is the border and not
  // the sprite's edge.
  Show("canvas: {Canvas: {}, SpriteRenderer: {fill: 9000}}");
  EXPECT_EQ(Find("canvas")->box.Size(), Vec2(1080, 2160));
  Screen::Resize({800, 520});
  Step();
  EXPECT_NEAR(Apply(Find("canvas")->WorldMatrix(), Find("canvas")->box).max.x, 7.5f, 1e-3);
  // The canvas ends 7.5 units from the middle: 7.4 is still white, 7.6 is border.
  EXPECT_EQ(Look({{7.4, 0}, {7.6, 0}, {-7.4, 12.9}, {-7.6, 0}}), "W.W.");
}

TEST_F(Pictures, EveryShaderDoesItsWork) {
  // Seen at the top left, the top right and just below the middle of a card that is red over blue.
  const std::pair<std::string, std::string> cases[] = {
      {"Shine", "RRB"},
      {"{shader: Shine, _P: 0.17}", "?RB"},
      {"{shader: Brighten, _B: 0.5}", "???"},
      {"{shader: Fade, _Alpha: 0}", "..."},
      {"Burn", "??B"},
      {"Grayscale", "??."},
      {"{shader: Grayscale, _GrayPhase: 0, _GlobalAlpha: 0.5}", "???"},
      {"{shader: Scroll, _Offset: 0.5}", "BBR"},
      {"{shader: Scroll, _Cells: 2, _Offset: 2}", "..R"},
      {"{shader: Spot, _MP: [0.01, 0.99]}", "WRB"},
      {"{shader: Graph, points: [0.5, 0.5, 0.5, 1, 1]}", "R??"},
      {"{shader: ProgressBar, _FillAmount: 0.6, _BorderSize: 0, _Roundness: 0, _BackColor: '#00ff00'}", "WGW"},
  };
  for (const auto& [material, seen] : cases) {
    Show("card: {picture: 'test_card#card', SpriteRenderer: {material: " + material + "}}");
    EXPECT_EQ(Look({{-1.92, 1.92}, {1.92, 1.92}, {0, -0.5}}), seen) << material;
  }
  // `_B` belongs to Brighten, so giving it to Shine must fail the load with an error that names
  // it.
  EXPECT_NE(LoadError("A: {SpriteRenderer: {material: {shader: Shine, _B: 1}}}").find("_B"), std::string::npos);
}

TEST_F(Pictures, ALineClosesItsLoopWithFullCorners) {
  Show("line: {at: [1, 0], Line: {points: [[0, 0], [4, 0], [4, 4], [0, 4]], width: 1, loop: true}}");
  // The loop runs from x = 1 to 5 and its line reaches 0.5 to each side. The first point lies on
  // the closing edge, the second in the hollow, the third in the outer corner, and 5.6 is just
  // outside.
  EXPECT_EQ(Look({{1, 2}, {3, 2}, {5.4, 4.4}, {5.6, 2}}), "W.W.");
}

}  // namespace
}  // namespace test
