/*
 * Drives toggle groups, a check box and a width-limited panel through scenes written as text, by
 * taps and resizes. The bare tab and group serve the first test: a tab writes its state into its
 * node's tag, so that what the group did can be read back as plain text.
 */
#include "game/widgets/check_box.h"
#include "game/widgets/toggle_group.h"
#include "support/interface.h"

namespace test {
namespace {

using namespace game;

struct TestTab : ToggleButton {
  static void Describe(Type<TestTab>& type) { type.Base<ToggleButton>(); }
  void UpdateSelectedState() override { node->tag = "on"; }
  void UpdateDeselectedState() override { node->tag = "off"; }
};
REGISTER_COMPONENT(TestTab);

struct TestTabs : ToggleGroup<TestTab> {
  static void Describe(Type<TestTabs>& type) { type.Base<ToggleGroup>(); }
  void Setup() override {}
};
REGISTER_COMPONENT(TestTabs);

using Widgets = Stage;

TEST_F(Widgets, AGroupDeselectsBeforeItSelects) {
  Load(R"(
Top:
  Canvas: 0
  TestTabs: {}
  children:
    a: {Rect: {size: 100}, TestTab: {}}
    b: {Rect: {size: 100, at: [200, 0]}, TestTab: {}}
)");
  const auto tabs = Find<TestTabs>("Top");
  std::string log;
  // Selections are logged as + and deselections as -, with the tab's index, so one string holds
  // both kinds of event in the order they came.
  tabs->OnButtonSelected.Add(this, [&](ToggleButton& tab) { log += fmt::format("+{}", tab.index()); });
  tabs->OnButtonDeselected.Add(this, [&](ToggleButton& tab) { log += fmt::format("-{}", tab.index()); });

  tabs->Init(1);
  EXPECT_EQ(Find("a")->tag + Find("b")->tag, "offon");
  Tap("a");
  Tap("a");
  // Init(1) gives +1. The first tap on a drops b before it takes a, -1+0, and the second tap
  // switches a off again, -0. The exchange empties the log for the next part.
  EXPECT_EQ(std::exchange(log, ""), "+1-1+0-0");

  tabs->canHaveNonSelectedButtons = false;
  Tap("b");
  Tap("b");
  tabs->EnableInteraction(false);
  Tap("a");
  // Nothing was selected before b, so no deselection comes first. The second tap on b is silent
  // because a selection has to remain, and the tap on a is silent because interaction is off.
  EXPECT_EQ(log, "+1");
  tabs->SelectButton(0);
  // Selecting from code works with interaction off, and leaves b's tag as it was.
  EXPECT_EQ(Find("a")->tag + Find("b")->tag, "onon");
}

TEST_F(Widgets, ACheckBoxShowsWhatItsOwnerAnswers) {
  Load(R"(
Top:
  Canvas: 0
  children:
    box: {Image: kit#switch_on, Button: CheckBox.clicked, CheckBox: {stateON: kit#switch_on, stateOFF: kit#switch_off}}
)");
  const auto box = Find<CheckBox>("box");
  Tap("box");
  EXPECT_EQ(box->image->sprite, box->stateON);
  box->setCallback([] { return false; });
  // Two taps get the same answer, so a box that merely flipped its picture would end on stateON
  // and fail.
  Tap("box");
  Tap("box");
  EXPECT_EQ(box->image->sprite, box->stateOFF);
}

TEST_F(Widgets, AClampedPanelStretchesBetweenItsLimits) {
  Load(R"(
Top:
  Rect: {size: 1500}
  children:
    panel: {Rect: {height: 300}, MinMaxSizeForRectTr: {canvas: Top, minWidth: 800, maxWidth: 1200}}
)");
  // The limits are 800 and 1200: 1500 is cut to 1200, 600 is raised to 800, and 1000 passes
  // through. Widths go down and up again, so a panel that could just shrink would fail at the last
  // pair.
  for (const auto& [canvas, panel] : {std::pair{1500, 1200}, {1000, 1000}, {1100, 1100}, {600, 800}, {1400, 1200}}) {
    Find<Rect>("Top")->SetWidth(canvas);
    Step();
    EXPECT_EQ(Find<Rect>("panel")->Size(), Vec2(panel, 300)) << canvas;
  }
}

}  // namespace
}  // namespace test
