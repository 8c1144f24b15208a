#include "game/widgets/scroll_end_marks.h"
#include "support/interface.h"

namespace test {
namespace {

using namespace game;

/// A view 600 wide over a row of `width`, with a mark at each end.
struct EndMarks : Stage {
  void LoadRow(int width) {
    Load(fmt::format(R"(
Top:
  Canvas: 0
  children:
    view:
      Rect: {{size: [600, 200]}}
      Clip: {{}}
      ScrollView: {{direction: Horizontal}}
      children:
        content: {{Rect: {{size: [{}, 200]}}, Image: {{}}}}
    ends:
      Rect: {{size: [600, 200]}}
      ScrollEndMarks: {{scrollView: view, back: before, on: after}}
      children:
        before: {{Rect: {{anchor: left, size: 100}}, Image: {{}}, Button: {{onClick: ends.ScrollBack}}}}
        after: {{Rect: {{anchor: right, size: 100}}, Image: {{}}, Button: {{onClick: ends.ScrollOn}}}}
)",
                     width));
    view = Find<ScrollView>("view");
    view->SetValue(0);
    Step();
  }
  static bool Shown(const char* mark) { return Find(mark)->IsActive(); }

  Ref<ScrollView> view;
};

TEST_F(EndMarks, AMarkStandsAtEachEndThatHasMoreBeyondIt) {
  LoadRow(2400);
  EXPECT_FALSE(Shown("before"));
  EXPECT_TRUE(Shown("after"));

  view->SetValue(0.5f);
  Step();
  EXPECT_TRUE(Shown("before"));
  EXPECT_TRUE(Shown("after"));

  view->SetValue(1);
  Step();
  EXPECT_TRUE(Shown("before"));
  EXPECT_FALSE(Shown("after"));
}

TEST_F(EndMarks, ARowThatFitsHasNone) {
  LoadRow(500);
  EXPECT_FALSE(Shown("before"));
  EXPECT_FALSE(Shown("after"));
}

// 1800 beyond a view of 600: a tap moves 480, that is 0.27 of the way, and the last one stops at the end.
TEST_F(EndMarks, ATapScrollsMostOfAViewThatWay) {
  LoadRow(2400);
  Tap("after");
  Wait(0.5);
  EXPECT_NEAR(view->Value(), 480.0f / 1800, 0.01);
  for (int i = 0; i < 4; ++i) {
    Tap("after");
    Wait(0.5);
  }
  EXPECT_EQ(view->Value(), 1);
  EXPECT_FALSE(Shown("after"));
  Tap("before");
  Wait(0.5);
  EXPECT_NEAR(view->Value(), 1 - 480.0f / 1800, 0.01);
}

}  // namespace
}  // namespace test
