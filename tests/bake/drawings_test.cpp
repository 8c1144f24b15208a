/*
 * Bakes small SVG sources and checks the parts, messages, pixels and atlas layout that come out.
 * DrawingsTest writes the sources to a scratch folder, runs the drawing planner and loads the
 * result with the engine's own Drawing, so writer and reader are checked together. The ink and
 * atlas tests call the baking functions directly.
 */
#include "bake/drawing/drawings.h"

#include "bake/drawing/atlas.h"
#include "bake/drawing/cuts.h"
#include "bake/files.h"
#include "bake/oven.h"
#include "engine/draw/drawing.h"
#include "support/stage.h"

namespace test {
namespace {

class DrawingsTest : public Stage {
 public:
  /// The body starts on line 2 of a drawing 200 px square.
  std::vector<std::string> Bake(const std::string& body) {
    static constexpr bake::Planner kPlanners[] = {bake::PlanDrawings};
    // a.svg can use this class and this filter without an include. The filter region is 19 widths
    // wide, so it does not clip the blur itself.
    bake::WriteFile(folder / "in/style.svg", R"(<svg><style>.mark{fill:none}</style>
      <filter id="blur" x="-9" y="-9" width="19" height="19"><feGaussianBlur stdDeviation="40"/></filter></svg>)");
    bake::WriteFile(folder / "in/shared/box.svg", R"(<svg><defs><rect id="box" width="30" height="10"/></defs></svg>)");
    bake::WriteFile(folder / "in/a.svg", "<svg viewBox='0 0 200 200'>\n" + body + "</svg>");
    return bake::Bake({{folder / "in"}, folder / "out", folder / "cache", kPlanners});
  }

  Drawing BakeAndRead(const std::string& body) {
    EXPECT_EQ(Bake(body), std::vector<std::string>());
    machine.extraFiles["a.drawing"] = bake::ReadFile(folder / "out/a.drawing");
    return Drawing("a.drawing");
  }

  bake::ScratchFolder folder;
};

TEST_F(DrawingsTest, GroupsAndMarksBecomeParts) {
  const Drawing drawing = BakeAndRead(R"svg(
    <xi:include href="shared/box.svg"/>
    <rect x="-50" width="400" height="200"/><circle id="spot" class="mark" cx="50" cy="150" r="10"/><circle r="5"/>
    <g transform="translate(100 0)">
      <g id="chest" data-pivot="100 40" data-slice="1 2 3 4">
        <rect width="40" height="40"/><rect class="mark hit" x="-10" width="60" height="50"/>
        <g id="lid" class="off"><use href="#box" x="90"/></g>
      </g>
      <rect y="100" width="10" height="10"/>
    </g>
    <g id="pair"><g id="twin"><use href="#lid"/></g><g id="mist" class="soft"><rect width="80" height="40"/></g></g>)svg");
  std::string order;
  for (const auto& part : drawing.parts) order += fmt::format("{}<{} ", part.name, part.parent);
  // The number is the parent's index in this list, or -1: lid names 2, chest, and twin names 5,
  // pair. Loose shapes get paint_N, and chest between them starts a new one.
  EXPECT_EQ(order, "paint_1<-1 spot<-1 chest<-1 lid<2 paint_2<-1 pair<-1 twin<5 mist<5 ");

  EXPECT_EQ(drawing.Find("paint_1")->box.Size(), Vec2(200));
  // Positions count from the middle of the view with y upwards: (50, 150) becomes (50 - 100, 100 -
  // 150).
  EXPECT_EQ(drawing.Find("spot")->position, Vec2(-50, -50));
  const Drawing::Part& chest = *drawing.Find("chest");
  // data-pivot is in the coordinates of the whole drawing, not of the translated group: (100, 40)
  // gives (0, 60). Boxes are relative to the pivot, so the hit rect's y from 0 to 50 becomes 40
  // down to -10.
  EXPECT_EQ(chest.position, Vec2(0, 60));
  EXPECT_EQ(chest.box, (Box{{0, 0}, {40, 40}}));
  EXPECT_EQ(chest.hitBox, (Box{{-10, -10}, {50, 40}}));
  EXPECT_EQ(chest.picture->slice, Vec4(1, 2, 3, 4));
  EXPECT_GT(chest.picture->uv.min.y, chest.picture->uv.max.y);
  EXPECT_FALSE(drawing.Find("lid")->active);
  EXPECT_EQ(drawing.Find("lid")->box.Size(), Vec2(30, 10));
  EXPECT_FALSE(drawing.Find("pair")->picture);
  // A group without paint of its own spans its children: twin covers x 90 to 120, and mist 0 to 80
  // at a height of 40.
  EXPECT_EQ(drawing.Find("pair")->box.Size(), Vec2(120, 40));
  const Picture& mist = *drawing.Find("mist")->picture;
  // mist is twice as wide as chest yet takes half its width in the atlas, so soft pictures are
  // stored at a quarter of the scale.
  EXPECT_NEAR(mist.uv.Size().x / chest.picture->uv.Size().x, 0.5, 0.01);
  // What lets nothing through hides what lies under it when drawn.
  EXPECT_TRUE(drawing.Find("paint_1")->picture->opaque);
  EXPECT_TRUE(chest.picture->opaque);
  EXPECT_FALSE(drawing.Find("spot")->picture && drawing.Find("spot")->picture->opaque);
}

TEST_F(DrawingsTest, APictureWithAnyClearPixelIsNotOpaque) {
  const Drawing drawing = BakeAndRead(R"svg(
    <g id="round"><circle cx="100" cy="100" r="40"/></g><g id="veiled"><rect width="50" height="50" opacity=".9"/></g>)svg");
  EXPECT_FALSE(drawing.Find("round")->picture->opaque);
  EXPECT_FALSE(drawing.Find("veiled")->picture->opaque);
}

TEST_F(DrawingsTest, AWideBlurIsNotCutShort) {
  const Drawing drawing = BakeAndRead(R"svg(<g id="a"><rect width="200" height="200" filter="url(#blur)"/></g>)svg");
  // With a deviation of 40, more than 80 px of blur must survive on either side of the rect.
  EXPECT_GT(drawing.Find("a")->box.Size().x, 360);
}

TEST_F(DrawingsTest, EachMistakeGivesOneMessageWithItsLine) {
  const std::pair<std::string, std::string> cases[] = {
      {"<g><rect></g>", "mismatch"},
      {"<g id='a'/><g id='a'/>", "\"a\" is already used"},
      {"<filter id='blur'/>", "style.svg:2"},
      {"<g id='a'><rect/></g>", "\"a\" paints nothing"},
      {"<g id='a' data-pivot='1'><circle r='9'/></g>", "data-pivot"},
      {"<g id='a'><rect width='5000' height='1' x='-2000'/></g>", "\"a\" is over"},
      {"<rect fill='url(#nope)'/>", "\"nope\""},
      {"<use href='../b.svg#c'/>", "../b.svg#c"},
      {"<xi:include href='nope.svg'/>", "nope.svg"},
      {"<filter><feDropShadow/></filter>", "feDropShadow"},
      {"<rect fill='var(--a)'/>", "var()"},
      {"<rect class='mark'/>", "needs an id"},
  };
  for (const auto& [body, expected] : cases) {
    const auto problems = Bake(body);
    // One mistake must not set off others: the two groups named a are also empty, yet just the
    // repeated id is reported.
    ASSERT_EQ(problems.size(), 1u) << body;
    EXPECT_TRUE(problems[0].starts_with("a.svg:2: ") && problems[0].find(expected) != std::string::npos) << problems[0];
  }
}

TEST(Ink, WobblesAndKeepsItsPlaceAmongPlainShapes) {
  const bake::Svg svg{.root = bake::ParseXml(R"svg(<svg><g transform="translate(0 10)">
      <rect width="200" height="60" fill="#f00"/>
      <rect class="ink" x="-20" y="20" width="240" height="40" fill="#0f0"/>
      <rect y="40" width="200" height="20" fill="#00f" opacity=".2"/></g></svg>)svg",
                                             "a.svg"),
                      .viewBox = {{0, 0}, {200, 70}}};
  // The bitmap starts at the top of the paint, not of the view, so its rows match the y values
  // inside the translated group.
  const bake::Bitmap picture = bake::Render(svg, bake::CutUp(svg).at(0).paint, svg.viewBox, 1)->bitmap;
  std::set<uint32_t> alongTheEdge;
  for (int x = 0; x < 200; ++x) {
    EXPECT_EQ((picture[{x, 10}]), 0xffff0000);
    EXPECT_EQ((picture[{x, 30}]), 0xff00ff00);
    // Blue at 0.2 over green: 255 * 0.8 is 0xcc and 255 * 0.2 is 0x33.
    EXPECT_EQ((picture[{x, 50}]), 0xff00cc33);
    alongTheEdge.insert(picture[{x, 20}]);
  }
  // Row 20 is the upper edge of the ink rect. A straight edge would give one colour along it; a
  // wobbling one mixes red and green in many ways.
  EXPECT_GT(alongTheEdge.size(), 10u);
}

TEST(Atlas, TilesKeepApartAndSpillOntoAnotherPage) {
  std::vector<bake::Bitmap> bitmaps(2, bake::Bitmap({2100, 2100}));
  for (int i = 0; i < 60; ++i) bitmaps.emplace_back(bake::Pixel(1 + i * 37 % 200, 1 + i * 91 % 150));
  std::vector<bake::Tile> tiles;
  // Tiles point into bitmaps, so that vector must be full before this loop; later growth would
  // leave the pointers dangling.
  for (const bake::Bitmap& bitmap : bitmaps) tiles.push_back({&bitmap});
  const auto pages = bake::PackAtlas(tiles);
  ASSERT_EQ(pages.size(), 2u);

  const auto cell = [](const bake::Tile& tile) {
    return Box{tile.position - bake::kPadding, tile.position + tile.bitmap->size + bake::kPadding};
  };
  for (const bake::Tile& tile : tiles) {
    const Box page{Vec2(0), pages[tile.page].size};
    EXPECT_TRUE(page.Contains(cell(tile).min) && page.Contains(cell(tile).max));
    // The span ends just before this tile, so a pair is compared once and a tile not with itself.
    for (const bake::Tile& other : std::span(tiles.data(), &tile)) {
      EXPECT_FALSE(tile.page == other.page && cell(tile).Overlaps(cell(other)));
    }
  }
}

}  // namespace
}  // namespace test
