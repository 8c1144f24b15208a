/*
 * Plays the backpack through the pointer: a thing is touched in the scene, shown, sent into the
 * belt, and later carried from its slot to a target or onto another thing. The carried copy is a
 * node of its own, named after the thing with "_carried" added, and most checks look at that node.
 * Timing matters throughout, since the belt hides when idle and blocks touches while something
 * flies or merges. The last test releases the location in the middle of such moves and counts what
 * stays in the world.
 */
#include "location/backpack/backpack.h"

#include "engine/draw/draw_list.h"
#include "location/backpack/item_for_backpack.h"
#include "location/items/item_outcome.h"
#include "location/sides/clear_of_belt.h"
#include "support/item_stage.h"

namespace test {
namespace {

/// The trial location, with more to carry and a row of other items in its hall.
const char* const kCamp = R"(
camp:
  use: trial
  active: false
  children:
    hall:
      children:
        magnet: {use: gear, at: [-3, -6], title: {en: "Magnet", es: "Imán"}, missed: {en: "Too short.", es: "Corto."}}
        rod: {use: gear, at: [3, -6], title: {en: "Rod", es: "Caña"}}
        tank: {at: [0, -5]}
        lamp: {}
        key: {active: false}
        wheel: {use: spin_item, at: [-3, -8.5], size: [2, 2]}
        flap: {use: swipe_item, at: [0, -8.5], picture: trial_hall#cup, direction: up, by: [0, 1], fade: .}
        marble: {use: tilt_item, at: [5, -8.5], size: [1, 1], between: [-5, 5]}
        teddy: {use: toy, at: [3, -8.5], size: [1, 1]}
gear:
  use: merge_item
  picture: trial_hall#rope
  icon: trial_hall#rope
  becomes: trial_hall#vase
  target: tank
  when: lamp.active
  show: key
  merged: {en: "Now to fish.", es: "A pescar."}
  missedMerged: {en: "No fish here.", es: "Aquí no hay peces."}
)";

class BackpackTest : public ItemStage {
 public:
  // The location is loaded and already in play when a test body starts, so a test that wants a
  // fresh one has to release this one first.
  BackpackTest() { Play(Load(kCamp)); }

  static Ref<Backpack> Bag() { return Find<Backpack>("dalvo_side/backpack"); }

  // The button toggles the belt, so it is touched only while the belt is hidden; otherwise this
  // would close it. The wait lets the belt slide in before a slot is pressed.
  void Open() {
    if (!Bag()->IsShown()) Touch("dalvo_side/backpack_button");
    Wait(0.5);
  }
  void Use(const std::string& name, Vec2 point) {
    Open();
    Carry(name + "_carried", point);
  }
  // The place is found by the smallest x among the slots, so the tests do not depend on the order
  // in which the slots are listed.
  static Vec2 FrontPlace() {
    Vec2 front = Bag()->itemsSlots.front()->Position();
    for (const auto& slot : Bag()->itemsSlots) front = slot->Position().x < front.x ? Vec2(slot->Position()) : front;
    return front;
  }
};

TEST_F(BackpackTest, AThingIsShownUntilATapAndThenFliesIn) {
  Listen(Find<ItemForBackpack>("rope")->OnMoveToBackpackFinished, "stowed");
  Open();
  // Reads off the sounds made so far, so that opening the belt by hand is not mixed with those
  // checked at the end.
  Sounds();
  Touch("rope");
  EXPECT_FALSE(Shows("dalvo_side/backpack_belt"));
  Wait(1);
  // This tap comes too early to send the thing off: three seconds later its name is still on show
  // and the scene is still blocked. The later tap is the one that counts.
  Tap(Vec2(0, 0));
  Wait(3);
  EXPECT_TRUE(Shows("collect_name"));
  EXPECT_FALSE(CanTouch("dalvo_side/backpack_button") || CanTouch("cup"));

  Tap(Vec2(0, 0));
  Wait(0.5);
  EXPECT_TRUE(Shows("dalvo_side/backpack_gaping"));
  // By now 1.2 seconds have passed since the second tap: the thing has landed, the event has fired
  // once, and both the thing and its name are gone from the world.
  Wait(0.7);
  EXPECT_EQ(Heard(), Names{"stowed"});
  EXPECT_EQ(Sounds(), (Names{"backpack_open", "backpack_drop"}));
  EXPECT_FALSE(World::Find("rope") || World::Find("collect_name") || Shows("rope_carried"));
  Open();
  EXPECT_TRUE(CanTouch("rope_carried"));
  EXPECT_FALSE(Shows("rod_carried"));
}

TEST_F(BackpackTest, TheBeltHidesWhenIdleButNotUnderAHeldItem) {
  Collect("rope");
  Open();
  Press(Where("rope_carried"));
  MoveTo({0, 0});
  // Far longer than a belt would need to go idle in this test's terms, yet the held item keeps it
  // out. The idle time runs from the release, so the belt is checked 0.1 seconds before
  // timeForOpenState and again 0.1 seconds after it.
  Wait(10);
  Release();
  Wait(Bag()->timeForOpenState - 0.1);
  EXPECT_TRUE(CanTouch("rope_carried"));
  EXPECT_EQ(Find<SpriteRenderer>("rope_carried")->maskInteraction, MaskInteraction::Inside);
  Wait(0.2);
  EXPECT_FALSE(Bag()->IsShown());

  // Called back while it is still sliding in.
  Bag()->Show();
  Wait(1);
  EXPECT_TRUE(CanTouch("rope_carried"));
}

TEST_F(BackpackTest, TheSideSwitcherStepsBelowTheBeltOnlyWhileTheBeltReachesIt) {
  // The trial's belt is short: it ends well before the switcher, but reaches a peg that stands over its middle.
  const Ref<Node> button = Find("switch_button");
  button->SetActive(true);
  const Ref<Node> peg = World::Create("peg");
  peg->SetPosition(Vec2(-3, button->Position().y));
  peg->Add<Collider>()->size = Vec2(2);
  peg->Add<ClearOfBelt>()->by = Vec2(0, -2.6f);
  Step();
  // The resting places are taken before the belt opens, as the later checks are relative to them:
  // the peg must move by exactly its own offset and then return, while the button must not move.
  const Vec2 buttonHome = button->LocalPosition(), pegHome = peg->LocalPosition();

  Open();
  EXPECT_EQ(Vec2(button->LocalPosition()), buttonHome);
  EXPECT_EQ(Vec2(peg->LocalPosition()), pegHome + Vec2(0, -2.6f));
  EXPECT_TRUE(CanTouch("peg")) << "Not under the belt";
  Touch("dalvo_side/backpack_button");
  Wait(0.5);
  EXPECT_EQ(Vec2(peg->LocalPosition()), pegHome);
}

// The bars round a location are interface, over the whole world; what the finger holds passes over them.
TEST_F(BackpackTest, AHeldThingIsDrawnOverTheBarsUntilItIsBackInItsSlot) {
  Load(
      "bars: {Canvas: 10, children: {top_bar: {Rect: {anchor: fill_top, height: 166}, Image: {takesPointer: false}}}}");
  // Compares places in the collected draw list, where a later entry is drawn over an earlier one.
  // If a name occurs more than once its last entry counts, and the answer is false when either of
  // the two is not drawn.
  const auto isOver = [](std::string_view thing) {
    DrawList list;
    list.Collect();
    std::optional<size_t> bar, held;
    for (size_t i = 0; i < list.items.size(); ++i) {
      if (list.items[i].node->name == "top_bar") bar = i;
      if (list.items[i].node->name == thing) held = i;
    }
    return bar && held && *held > *bar;
  };
  Collect("rope");
  Open();
  EXPECT_FALSE(isOver("rope_carried"));
  Press(Where("rope_carried"));
  MoveTo({0, 9});
  EXPECT_TRUE(isOver("rope_carried"));
  Release();
  // Let go over nothing that takes it, the rope is still on its way back here and must stay above
  // the bar; a second later it rests in its slot and is drawn below it again.
  Wait(0.1);
  EXPECT_TRUE(isOver("rope_carried"));
  Wait(1);
  EXPECT_FALSE(isOver("rope_carried"));

  Go("to_study");
  Touch("to_puzzle");
  SkipTalk();
  Touch("puzzle/close_button");
  Use("rope", Where("hook"));
  ASSERT_TRUE(Find<ItemInter>("rope_carried")->IsPlaced());
  EXPECT_FALSE(isOver("rope_carried") || isOver("hat"));
}

TEST_F(BackpackTest, KeepsToTheEdgeOfAWindowThatChangesShape) {
  const float narrow = Where("dalvo_side/backpack_button").x;
  Screen::Resize({1500, 1300});
  Collect("rope");
  Open();
  // The button moves with the window's edge, here one unit to the left, and the slots have to
  // follow it, or the rope would stand away from its place.
  EXPECT_NEAR(Where("dalvo_side/backpack_button").x, narrow - 1, 0.02);
  EXPECT_TRUE(IsNear("rope_carried", Bag()->itemsSlots.front()->Position()));
  EXPECT_TRUE(CanTouch("switch_button"));
}

TEST_F(BackpackTest, ATargetTakesADropOnlyWhileItIsInView) {
  const auto rope = Find<ItemInter>("rope_carried");
  Collect("rope");
  // The same point in the world is used three times. From the hall the hook is out of view, and in
  // the study the open puzzle covers it, so the rope is refused until the puzzle is closed.
  Use("rope", Where("hook"));
  EXPECT_FALSE(rope->IsPlaced());

  Go("to_study");
  Touch("to_puzzle");
  SkipTalk();
  Use("rope", Where("hook"));
  EXPECT_FALSE(rope->IsPlaced());

  Touch("puzzle/close_button");
  Use("rope", Where("hook"));
  EXPECT_TRUE(rope->IsPlaced() && Shows("hat") && !Shows("rope_carried"));
}

TEST_F(BackpackTest, ThingsStandInTheirOrderAndAUsedOneLeavesNoGap) {
  Collect("rod");
  Open();
  EXPECT_TRUE(IsNear("rod_carried", FrontPlace()));
  Collect("rope");
  Open();
  // The rope was collected second but stands first, which pushes the rod one place on. The order
  // in the belt is therefore not the order of collecting.
  const Vec2 front = FrontPlace(), next = Where("rod_carried");
  EXPECT_TRUE(IsNear("rope_carried", front));
  EXPECT_GT(next.x, front.x + 0.5f);

  Go("to_study");
  Use("rope", Where("hook"));
  EXPECT_TRUE(Find<ItemInter>("rope_carried")->IsPlaced());
  Wait(0.5);
  EXPECT_TRUE(IsNear("rod_carried", FrontPlace()));
  EXPECT_TRUE(CanTouch("rod_carried"));
}

TEST_F(BackpackTest, ABlockedBeltStaysOutAndAnExtraConditionHoldsAnItemBack) {
  Load(
      "rule: {ConditionForBackpackItem: {item: rope_carried, targetThatMustBeActive: cellar_lamp}, children: "
      "{cellar_lamp: {}}}",
      loc->node);
  Collect("rope");
  Go("to_study");
  Open();
  Bag()->BlockBackpack(true);
  // The first round is refused because cellar_lamp is off; the second makes the same drop with the
  // lamp on and succeeds. Both leave the blocked belt out after six seconds.
  for (const bool isLit : {false, true}) {
    Find("cellar_lamp")->SetActive(isLit);
    Carry("rope_carried", Where("hook"));
    Wait(6);
    EXPECT_EQ(Find<ItemInter>("rope_carried")->IsPlaced(), isLit);
    EXPECT_TRUE(Bag()->IsShown() && !CanTouch("dalvo_side/backpack_button"));
  }
}

TEST_F(BackpackTest, APairMergesEitherWayRound) {
  for (const auto& [dragged, staying] : {std::pair<std::string, std::string>{"magnet", "rod"}, {"rod", "magnet"}}) {
    SCOPED_TRACE(dragged);
    // The fixture's own location, or the one of the previous round, has to go before the next is
    // loaded, since the first round used up the pair.
    ReleaseLocation();
    Play(Load(kCamp));
    Collect("magnet");
    Open();
    // The rod is not in the belt yet, so nothing can merge. The remark is then read and dropped,
    // so that the next one is sure to come from the tank.
    Use("magnet", Where("rod_carried"));
    Remark();
    Use("magnet", Where("tank"));
    EXPECT_EQ(Remark(), "Too short.");

    Collect("rod");
    Open();
    const Vec2 slot = Where(staying + "_carried");
    Use(dragged, slot);
    Wait(1);
    EXPECT_FALSE(CanTouch("dalvo_side/backpack_button") || CanTouch("cup"));
    Wait(0.7);
    EXPECT_EQ(Remark(), "Now to fish.");
    Open();
    // What is left closes up at the front of the belt.
    EXPECT_TRUE(IsNear(staying + "_carried", FrontPlace()) && !Shows(dragged + "_carried"));
    // The thing that stayed takes the picture given by "becomes", whichever of the two was
    // dragged.
    EXPECT_EQ(Find<SpriteRenderer>(staying + "_carried")->sprite, Find<SpriteRenderer>("vase")->sprite);
    EXPECT_TRUE(Shows("tank"));

    // Without the lamp the merged thing answers with its missedMerged line and the key stays
    // hidden; with it the key appears and nothing is said.
    for (const bool isLit : {false, true}) {
      Find("lamp")->SetActive(isLit);
      Use(staying, Where("tank"));
      EXPECT_EQ(Remark(), isLit ? "" : "No fish here.");
      EXPECT_EQ(Shows("key"), isLit);
    }
  }
}

TEST_F(BackpackTest, RestoringTakesTheThingAwayAndLeavesItsMark) {
  Find<ItemOutcome>("magnet")->Restore();
  Find<ItemOutcome>("rope")->Restore();
  Open();
  // The key comes out although nothing was merged or carried to the tank: restoring applies the
  // end result directly.
  EXPECT_TRUE(Shows("key"));
  EXPECT_FALSE(Shows("magnet") || Shows("magnet_carried") || Find("hat")->IsActive());
}

TEST_F(BackpackTest, TheLocationCanBeReleasedInTheMiddleOfAnything) {
  const auto merge = [this](double seconds) {
    Collect("magnet");
    Collect("rod");
    Open();
    Use("rod", Where("magnet_carried"));
    Wait(seconds);
  };
  const std::function<void()> moments[] = {
      [&] { Touch("rod"); },
      [&] { Touch("rod"), Wait(1.2); },
      [&] { Touch("rod"), Wait(2), Tap(Vec2(0, 0)), Wait(0.8); },
      [&] { Collect("rod"), Open(), Press(Where("rod_carried")), MoveTo({0, 0}); },
      [&] { Collect("rod"), Use("rod", {0, 0}); },
      [&] { merge(0.2); },
      [&] { merge(1.2); },
      [&] { Press(Where("wheel") + Vec2(0.8, 0)), MoveTo(Where("wheel") - Vec2(0, 0.8)); },
      [&] { Swipe(Where("flap"), {0, 1}); },
      [&] { Input::Get().SetKey(Key::Left, true), Wait(0.2), Touch("teddy"); },
  };
  // One of the present roots is the location, which is why one is taken off. After a release the
  // count must come back to this number, or something set off by the move has outlived its
  // location.
  const size_t rootsWithout = World::Roots().size() - 1;
  for (const auto& moment : moments) {
    moment();
    ReleaseLocation();
    // Some moments leave the pointer down or an item in hand. Moving and letting go after the
    // release checks that input no longer reaches what is gone.
    MoveTo({1, 1});
    Release();
    Wait(3);
    EXPECT_EQ(World::Roots().size(), rootsWithout);
    Play(Load(kCamp));
  }
}

}  // namespace
}  // namespace test
