/*
 * Drives a looping list of cards that reuses a small pool of cells, by setting its position, by
 * scrolling and by touch. Make loads a scene with 500 between cards and fills it with letters;
 * Shown then reads back the visible letters by place. Positions count in cards, and item i stands
 * at position i; with looping, a position outside the list is brought back into it when a scroll
 * ends.
 */
#include "game/widgets/looping_carousel_view.h"
#include "support/interface.h"

namespace test {
namespace {

using namespace game;

struct TestCard : CarouselCell<char> {
  static void Describe(Type<TestCard>& type) { type.Needs<Rect>(); }
  void Refresh(const char& item) override { letter = item; }
  char letter = 0;
};
REGISTER_COMPONENT(TestCard);

struct TestCarousel : LoopingCarouselView<char, TestCard> {
  static void Describe(Type<TestCarousel>& type) { type.Base<LoopingCarouselView>(); }
};
REGISTER_COMPONENT(TestCarousel);

struct TestDots : ClickablePageIndicator {
  static void Describe(Type<TestDots>&) {}
  void Setup(int count) override { log += fmt::format("setup{} ", count); }
  void SetActiveIndex(int index) override { log += fmt::format("{} ", index); }
  std::string log;
};
REGISTER_COMPONENT(TestDots);

struct Carousel : Stage {
  /// Cards stand 500 apart in a view that reaches 1000 each way.
  void Make(std::string_view fields, std::string_view letters = "abcde") {
    Load(fmt::format(R"(
Top:
  Canvas: 0
  children:
    dots: {{TestDots: {{}}}}
    ready: {{children: {{one: {{TestCard: {{}}}}, two: {{TestCard: {{}}}}}}}}
    view:
      Rect: {{size: 1000}}
      TestCarousel: {{cellPrefab: {{TestCard: {{}}}}, cellSize: 470, progressView: dots, {}}}
)",
                     fields));
    view = Find<TestCarousel>("view");
    // Added before Setup, so that the first filling is counted too.
    view->CarouselCellRefreshed.Add(this, [this](TestCard&, char) { ++refreshes; });
    view->Setup({letters.begin(), letters.end()});
  }

  /// The letters in view, from left to right.
  std::string Shown() const {
    // The map sorts by x; two cells at the same place would leave one letter, so an overlap shows
    // as a missing card.
    std::map<float, char> cards;
    for (const auto& cell : view->pool) {
      if (cell->IsVisible()) cards[cell->node->LocalPosition().x] = cell.As<TestCard>()->letter;
    }
    std::string letters;
    for (const auto& card : cards) letters += card.second;
    return letters;
  }

  float Position() const { return view->Scroller->Position(); }

  Ref<TestCarousel> view;
  int refreshes = 0;
};

TEST_F(Carousel, CoversTheViewWithFewCellsAndRefillsOnlyThoseThatChange) {
  Make("loop: false");
  EXPECT_EQ(view->pool.size(), 4u);
  EXPECT_EQ(Shown(), "ab");
  EXPECT_EQ(view->pool.at(1)->node->LocalPosition().x, 500);
  EXPECT_EQ(view->pool.at(1)->node->box.Size(), Vec2(470));

  refreshes = 0;
  // The cards move to -200, 300 and 800: only c is new, so one refresh. The explicit Refresh then
  // refills all three, 1 + 3 = 4.
  view->Scroller->SetPosition(0.4f);
  view->Relayout();
  EXPECT_EQ(Shown(), "abc");
  EXPECT_EQ(refreshes, 1);
  view->Refresh();
  EXPECT_EQ(refreshes, 4);

  view->Scroller->SetPosition(20);
  EXPECT_EQ(Shown(), "");
  EXPECT_EQ(view->pool.size(), 4u);
}

TEST_F(Carousel, LoopsItsItemsAndEndsAScrollBackInRange) {
  Make("loop: true", "ab");
  EXPECT_EQ(Shown(), "abab");
  // Halfway positions go to the even neighbour, 2.5 to 2 and 3.5 to 4. The index wraps over two
  // items, so 4 gives 0 and -1 gives 1.
  for (const auto& [position, nearest, index] : {std::tuple{2.5f, 2, 0}, {3.5f, 4, 0}, {-0.5f, 0, 0}, {-1.0f, -1, 1}}) {
    view->Scroller->SetPosition(position);
    EXPECT_EQ(view->ActiveCellPosition(), nearest);
    EXPECT_EQ(view->ActiveCellIndex(), index);
  }

  view->Scroller->SetPosition(1);
  Signal done;
  // OutBack runs past its end, which is 2 here, yet the position may not. Once done, 2 wraps to 0
  // in a list of two.
  view->ScrollToAfter(0.2f, Ease::OutBack, done);
  Step(9);
  EXPECT_EQ(Position(), 2) << "the overshoot is cut off";
  EXPECT_TRUE(view->IsScrolling());
  Wait(0.1);
  EXPECT_TRUE(done.IsRaised());
  EXPECT_FALSE(view->IsScrolling());
  EXPECT_EQ(Position(), 0);
}

TEST_F(Carousel, UsesTheScenesOwnCellsOnce) {
  Make("loop: true, isManualObjectsSet: true, readyCellsForPool: [one, two]");
  view->Scroller->SetPosition(3.3f);
  EXPECT_EQ(view->pool.size(), 2u);
  EXPECT_EQ(Shown(), "cd");
}

TEST_F(Carousel, ReportsATemplateWithoutACell) {
  Load("Top: {Rect: {size: 500}, TestCarousel: {cellPrefab: {Rect: {}}}}");
  try {
    Find<TestCarousel>("Top")->Setup({'a'});
    ADD_FAILURE();
  } catch (const Error& error) {
    EXPECT_STREQ(error.what(), "ListCell<char, game::CarouselContext<char>> component not found in object.");
  }
}

TEST_F(Carousel, AFlickGoesOnAndASlowReleaseSnapsToTheNearestCard) {
  using enum ScrollDirection;
  struct Case {
    ScrollDirection direction;
    float from;
    Vec2 delta;
    float to;
  };
  Make("loop: false");
  // A delta of 3 is still slow, so 1.2 snaps to 1. At 3.1 it is a flick and goes on to the next
  // card, though not past either end of a list without a loop. Horizontally a negative delta goes
  // forward, vertically a positive one.
  for (const Case& c : {Case{Horizontal, 1.2f, {-3, 0}, 1},
                        {Horizontal, 1.2f, {-3.1f, 0}, 2},
                        {Horizontal, 1.8f, {3.1f, 0}, 1},
                        {Horizontal, 4.2f, {-9, 0}, 4},
                        {Horizontal, -0.2f, {9, 0}, 0},
                        {Vertical, 1.2f, {0, 4}, 2},
                        {Vertical, 1.8f, {0, -4}, 1}}) {
    view->Scroller->direction = c.direction;
    view->Scroller->SetPosition(c.from);
    view->OnBeginDrag({.delta = c.delta});
    view->OnEndDrag({.delta = c.delta});
    Wait(0.3);
    EXPECT_EQ(Position(), c.to) << c.from;
  }
}

TEST_F(Carousel, FollowsTheFingerAlongItsAxisOnly) {
  Make("loop: true, autoScrollingEnabled: true");
  Press(OnCanvas(0, 0));
  // The first movement settles the axis: after a vertical start, the 400 sideways neither move the
  // cards nor stop the automatic scroll.
  MoveTo(OnCanvas(0, 300));
  MoveTo(OnCanvas(-400, 300));
  EXPECT_EQ(Position(), 0);
  EXPECT_TRUE(view->IsAutoScrolling());
  Release();
  EXPECT_TRUE(view->Draggable());

  Press(OnCanvas(0, 0));
  MoveTo(OnCanvas(200, 0));
  // 200 over a spacing of 500 is 0.4 of a card at most, backwards. The release carries on to -1,
  // which wraps to 4 among five, and the automatic scroll then goes on to 0.
  EXPECT_NEAR(Position(), -0.35f, 0.05f);
  EXPECT_TRUE(view->IsDragging());
  EXPECT_FALSE(view->IsAutoScrolling());
  Release();
  Wait(1);
  EXPECT_EQ(Position(), 4);
  EXPECT_FALSE(view->IsDragging());
  Wait(2.5);
  EXPECT_EQ(Position(), 0) << "it goes on by itself";
}

TEST_F(Carousel, CanStillBeDraggedAfterItWasHiddenInTheMiddleOfAGesture) {
  Make("loop: true");
  Press(OnCanvas(0, 0));
  MoveTo(OnCanvas(0, 300));
  // Hidden before the finger is lifted, so the carousel cannot count on the release to make itself
  // draggable again.
  view->node->SetActive(false);
  Release();
  view->node->SetActive(true);
  EXPECT_TRUE(view->Draggable());
}

TEST_F(Carousel, KeepsItsIndicatorInStepAndAnswersItsTaps) {
  Make("loop: false", "abc");
  const auto dots = Find<TestDots>("dots");
  dots->ElementClicked.Invoke(2);
  Wait(0.3);
  EXPECT_EQ(dots->log, "0 setup3 ");

  view->ProgressViewInteraction = true;
  dots->ElementClicked.Invoke(2);
  Wait(0.3);
  view->Setup({'x', 'y', 'z'});
  // The first tap left no trace, as interaction was off. The second Setup keeps the position at 2:
  // x, y and z are all in view, whereas at 0 only two cards would be.
  EXPECT_EQ(dots->log, "0 setup3 1 2 setup3 ");
  EXPECT_EQ(Shown(), "xyz");
}

}  // namespace
}  // namespace test
