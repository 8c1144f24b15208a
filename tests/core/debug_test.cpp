/*
 * Drives the debug dropdowns for chapters and locations, and compares debug outlines with the
 * shapes they are drawn for.
 */
#include "core/debug/my_gizmos.h"
#include "engine/draw/line.h"
#include "engine/physics/collider.h"
#include "engine/ui/dropdown.h"
#include "support/core_stage.h"

namespace test {
namespace {

class DebugToolsTest : public CoreStage {
 protected:
  void ShowLists() {
    Load(R"(
Lists:
  Canvas: 0
  LocationsListsDebug: {mapsDropdown: maps, locationsDropdown: places}
  children: {maps: {use: ui_dropdown}, places: {use: ui_dropdown}}
)");
    Step();
  }
};

TEST_F(DebugToolsTest, TheListsRememberAChoiceForEachChapter) {
  ShowLists();
  EXPECT_EQ(Find<Dropdown>("places")->Options().size(), 16);
  Find<Dropdown>("places")->SetValue(5);
  Find<Dropdown>("maps")->SetValue(1);
  EXPECT_EQ(Find<Dropdown>("places")->Options().back(), "29");
  Find<Dropdown>("places")->SetValue(1);
  Step();

  Restart();
  ShowLists();
  // Chapter 1 and its place 1 were the last choices, and both come back after the restart.
  EXPECT_EQ(DebugDataContainer::currentLocation, LocName::Part_2_1);
  Find<Dropdown>("maps")->SetValue(2);
  EXPECT_EQ(Find<Dropdown>("places")->Options().size(), 15);
  Find<Dropdown>("maps")->SetValue(0);
  // Chapter 0 still has place 5 from before the restart, though other chapters were chosen since.
  EXPECT_EQ(DebugDataContainer::currentLocation, LocName::School);
}

TEST_F(DebugToolsTest, OutlinesLieOnWhatTheyShow) {
  const Ref<Node> item = Load("item: {at: [1, 2], angle: 90, Collider: {size: [4, 2], offset: [1, 0]}}");
  MyGizmos::VisualizeCollider(item, item->Get<Collider>());
  const Box outline = Find<Line>("Collider for item")->Bounds(), area = item->Get<Collider>()->Bounds();
  // Turned by 90 degrees, the 4 by 2 collider stands 2 wide and 4 tall; the slack leaves room for
  // the thickness of the line.
  EXPECT_LT(glm::distance(outline.min, area.min) + glm::distance(outline.max, area.max), 0.5f);

  const Ref<Line> circle = MyGizmos::HighlightPlacingArea({3, 4, 0}, 2, kWhite, item, "slot");
  // The circle starts at its rightmost point: 3 + 2, 4.
  EXPECT_EQ(circle->points.at(0), Vec2(5, 4));
  EXPECT_FLOAT_EQ(circle->width, 0.1f);
}

}  // namespace
}  // namespace test
