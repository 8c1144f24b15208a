/*
 * Drives buttons, scroll views and scrollers with a simulated pointer. Each test loads a small
 * scene, presses, moves and lets go at chosen points, and then reads the result from the nodes or
 * from the fixture's click counter. Points given to OnCanvas count from the middle of the canvas.
 * Edges gives a box's lower edge at index 1 and its upper edge at index 3.
 */
#include "support/interface.h"

namespace test {
namespace {

struct Controls : Stage {
  void CountClicks(std::string_view path) {
    Find<Button>(path)->onClick.Add(this, [this] { ++clicks; });
  }
  std::string HitAt(float x, float y) {
    const auto node = Input::HitTest(ViewToScreen(Camera::ViewOf({}), OnCanvas(x, y)));
    return node ? node->name : "";
  }

  /// A view 600 high over a column of 2000, whose first row is a button.
  void LoadList() {
    Load(R"(
Top:
  Canvas: 0
  children:
    view:
      Rect: {size: 600}
      Clip: {}
      ScrollView: {scrollbar: bar}
      children:
        content:
          Rect: fill_top
          Column: {fit: true}
          children: {first: {Rect: {size: 600}, Button: {}}, rest: {Rect: {size: [600, 1400]}, Image: {}}}
    bar: {Rect: {at: [400, 0], size: [40, 600]}, Scrollbar: {}, children: {handle: {Rect: fill}}}
)");
    CountClicks("first");
    Step();
  }

  int clicks = 0;
};

TEST_F(Controls, ThePressGoesToWhatIsDrawnOnTop) {
  Load(R"(
Top:
  Canvas: 0
  children:
    raised: {Canvas: 5, Rect: {at: [300, 0], size: 100}, Image: {}}
    back: {Rect: {size: 800}, Image: {}}
    front: {Rect: {size: 100}, Image: {}}
    glow: {Rect: fill, Image: {takesPointer: false}}
    ghost: {Rect: fill, Image: {}, Group: {blocksPointer: false}}
    shrunk: {Rect: fill, Image: {}, scale: 0}
    window: {Rect: {at: [0, 300], size: 100}, Clip: {}, children: {wide: {Rect: {size: [700, 50]}, Image: {}}}}
)");
  // Both back and front cover the middle, and the later sibling wins. The three nodes after them
  // cover it too but take no press.
  EXPECT_EQ(HitAt(0, 0), "front");
  EXPECT_EQ(HitAt(300, 0), "raised");
  EXPECT_EQ(HitAt(0, 300), "wide");
  // The child wide reaches 350 to each side, but its clipping window ends at 50, so the press
  // falls through.
  EXPECT_EQ(HitAt(200, 300), "back");
  EXPECT_EQ(HitAt(0, 900), "");
}

TEST_F(Controls, AButtonClicksOnlyWhenLetGoOnItWhileInteractable) {
  Load(R"(
Top:
  Canvas: 0
  Group: {}
  children:
    ok: {Rect: {size: 400}, scale: 2, Button: {}, children: {icon: {Rect: {size: 50}, Image: {}}}}
)");
  CountClicks("ok");
  Tap("icon");
  EXPECT_EQ(clicks, 1);

  // At scale 2 the edge lies at 400. Once the scale drops below 1.975 the point 395 is outside the
  // button, yet letting go there must still click.
  Press(OnCanvas(395, 0));
  Wait(0.2);
  EXPECT_LT(Find("ok")->LocalScale().x, 2);
  Release();
  EXPECT_EQ(clicks, 2) << "it shrank away from under the finger";
  EXPECT_EQ(Find("ok")->LocalScale().x, 2);

  // Three presses that must not count: one let go at 700, past the edge at 400, one under a group
  // that is not interactable, and one whose button is switched off before the release.
  Drag(OnCanvas(0, 0), OnCanvas(0, 700));
  Find<Group>("Top")->interactable = false;
  Tap("ok");
  Find<Group>("Top")->interactable = true;
  Press(OnCanvas(0, 0));
  Find<Button>("ok")->SetInteractable(false);
  Release();
  EXPECT_EQ(clicks, 2);

  Find<Button>("ok")->SetInteractable(true);
  Press(OnCanvas(0, 0));
  Find("ok")->Destroy();
  Step(2);
  Release();
  EXPECT_EQ(clicks, 2);
}

/// Hears what the pointer does to it in the world. Like the scene's own, it ignores a press that the interface has.
class Listener : public Behaviour {
 public:
  static void Describe(Type<Listener>&) {}
  void OnPointerDown() override { heard += Input::IsPointerOverInterface() ? "down under the interface " : "down "; }
  // Repeats are folded into one word, so the expected text does not depend on the number of
  // frames.
  void OnPointerHeld() override { heard += heard.ends_with("held ") ? "" : "held "; }
  void OnPointerUp() override { heard += "up"; }
  std::string heard;
};

TEST_F(Controls, ADragThatBeginsOnAPanelThatPassesDragsOnMovesWhatLiesBehindIt) {
  Load(R"(
Top:
  Canvas: 0
  children:
    line: {Rect: fill, Button: {}, PassesDragsOn: {}}
)");
  const Ref<Listener> thing = World::Create("thing")->Add<Listener>();
  thing->node->Add<Collider>()->size = Vec2(4);
  CountClicks("line");
  Step();

  Tap(Vec2(0, 0));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(thing->heard, "") << "A tap belongs to the panel";

  Drag(Vec2(0, 0), Vec2(1, 0));
  EXPECT_EQ(thing->heard, "down held up");
  EXPECT_EQ(clicks, 1);
}

TEST_F(Controls, ADragTakesThePressFromAButtonAndFlingsTheList) {
  LoadList();
  Drag(OnCanvas(0, 0), OnCanvas(0, 10));
  EXPECT_EQ(clicks, 1);

  // Travel of 300 turns the press into a drag: the button is back at full size, loses its click,
  // and the content's top goes from 300 to about 600. After the release it runs on by itself.
  Press(OnCanvas(0, -200));
  MoveTo(OnCanvas(0, 100));
  EXPECT_EQ(Find("first")->LocalScale().x, 1);
  const int top = Edges("content")[3];
  EXPECT_NEAR(top, 600, 50);
  Release();
  Wait(3);
  EXPECT_EQ(clicks, 1);
  EXPECT_GT(Edges("content")[3], top + 200);
}

TEST_F(Controls, AListSpringsBackAndKeepsInStepWithItsScrollbar) {
  LoadList();
  const auto bar = Find<Scrollbar>("bar");
  EXPECT_EQ(bar->Value(), 1);
  Press(OnCanvas(0, 200));
  MoveTo(OnCanvas(0, -200));
  EXPECT_LT(Edges("content")[3], 250);
  Release();
  Wait(1.5);
  EXPECT_EQ(Edges("content")[3], 300);

  bar->SetValue(-3);
  EXPECT_EQ(Edges("content")[1], -300);
  // The handle is 600 * 600 / 2000 = 180 high, which leaves it 420 to travel, so 210 is half the
  // way.
  Drag(OnCanvas(400, -250), OnCanvas(400, -40));
  EXPECT_NEAR(Find<ScrollView>("view")->Value(), 0.5f, 0.02f);

  Find("rest")->SetActive(false);
  Step();
  EXPECT_EQ(Edges("content")[3], 300);
  EXPECT_FALSE(Find("handle")->IsActive());
}

TEST_F(Controls, AScrollerComesToRestOnAnItemWithinItsEnds) {
  Load("Top: {Canvas: 0, children: {it: {Rect: fill, Scroller: {totalCount: 3, itemLength: 300}}}}");
  const auto scroller = Find<Scroller>("it");
  Press(OnCanvas(0, 0));
  MoveTo(OnCanvas(-250, 0));
  Wait(0.5);
  Release();
  Wait(1);
  EXPECT_FLOAT_EQ(scroller->Position(), 1);
  // 800 / 300 is more than two items, which from item 1 would lead past the end; the last index,
  // 2, holds it.
  Drag(OnCanvas(400, 0), OnCanvas(-400, 0), 0.1);
  Wait(2);
  EXPECT_FLOAT_EQ(scroller->Position(), 2);
}

}  // namespace
}  // namespace test
