/*
 * Drives items by tap, swipe, circling, shaking and tilting, and checks their movement, events,
 * sounds and remarks. Scenes are written as text and laid on the stage, the input is played, and
 * what was heard since the last check is compared as a list. Calls to Sounds whose result is
 * dropped clear that list before the part under test. The last test loads broken scenes instead
 * and reads the error.
 */
#include "location/items/click_items.h"
#include "location/items/item_def_shake.h"
#include "location/items/item_def_spin.h"
#include "location/items/item_outcome.h"
#include "location/items/swipe_to_switch.h"
#include "support/item_stage.h"

namespace test {
namespace {

class ItemTest : public ItemStage {
 public:
  /// Around the origin at a radius of 1.1; positive is anticlockwise.
  void Circle(float laps) {
    Press({1.1f, 0});
    // A lap is 36 steps of 10 degrees, one to a frame, so two laps backwards take 72 steps.
    // Partial laps work the same way: 1.5 gives 54 steps and ends at 540 degrees.
    for (int step = 1; step <= std::abs(laps) * 36; ++step) {
      const float angle = glm::radians(std::copysign(10.0f * step, laps));
      MoveTo(1.1f * Vec2(std::cos(angle), std::sin(angle)), kFrame);
    }
    Release();
  }

  void HoldKey(Key key, double seconds) {
    Input::Get().SetKey(key, true);
    Wait(seconds);
    // The key is let go here, so a wait after this call is a true pause in the input.
    Input::Get().SetKey(key, false);
  }
};

const char* const kChain = R"(
  lid: {use: swipe_item, size: [2, 2], direction: [up, left], by: [0, 3], hide: nail, show: box, enable: latch,
        tapped: {en: "Slide it.", es: "Deslízala."}}
  nail: {}
  box: {active: false}
  latch: {use: tap_item, at: [4, 0], size: [1, 1], locked: true, sound: lock_open, to: floor, fade: ., SpriteRenderer: {}}
  floor: {at: [4, -5], angle: 90})";

TEST_F(ItemTest, AChainOfStepsPlaysInOrder) {
  Lay(kChain);
  Listen(Find<ItemInter>("lid")->actionFinishedEvent, "lid");
  Listen(Find<ItemInter>("lid")->OnMoveFinished, "moved");
  // The latch is locked until the lid has moved, and a tap on it makes no sound at all.
  Tap("latch");
  EXPECT_EQ(Sounds(), Names{});
  // The lid accepts up and left. A swipe to the right and a plain tap both bring the same hint and
  // leave it where it is.
  Swipe({0, 0}, {1, 0});
  EXPECT_EQ(Remark(), "Slide it.");
  Tap("lid");
  EXPECT_EQ(Remark(), "Slide it.");

  Swipe({0, 0}, {0, 1});
  // Finishing the action and finishing the move are two moments: the first is heard with the
  // swipe, while the box appears and the second is heard after the lid has arrived.
  EXPECT_EQ(Heard(), Names{"lid"});
  EXPECT_FALSE(Shows("box"));
  Wait(0.5);
  EXPECT_EQ(Heard(), Names{"moved"});
  EXPECT_TRUE(IsNear("lid", {0, 3}) && Shows("box") && !Shows("nail") && !CanTouch("lid"));

  Sounds();
  Touch("latch");
  Wait(0.5);
  EXPECT_EQ(Sounds(), Names{"lock_open"});
  // The latch takes both place and angle from the floor, hence the 90 degrees, and has faded out
  // by the end.
  EXPECT_TRUE(IsNear("latch", {4, -5}) && !Shows("latch"));
  EXPECT_FLOAT_EQ(Find("latch")->Angle(), 90);
}

TEST_F(ItemTest, ASlowSwipeCountsToo) {
  Lay(kChain);
  // One unit in 2 seconds has no flick to it, yet the direction alone is enough to place the lid.
  Drag({0, 0}, {0, 1}, 2);
  EXPECT_TRUE(Find<ItemInter>("lid")->IsPlaced());
}

TEST_F(ItemTest, RestoringSkipsToTheEndInSilence) {
  Lay(kChain);
  Listen(Find<ItemInter>("lid")->actionFinishedEvent, "lid");
  Listen(Find<ItemInter>("lid")->OnMoveFinished, "moved");
  Find<ItemOutcome>("lid")->Restore();
  // Checked without letting a frame pass: restoring sets the final state directly. The second that
  // follows makes sure no event or sound arrives late.
  EXPECT_TRUE(IsNear("lid", {0, 3}) && Shows("box") && !Shows("nail") && !CanTouch("lid"));
  Wait(1);
  EXPECT_EQ(Heard(), Names{});
  EXPECT_EQ(Sounds(), Names{});
}

TEST_F(ItemTest, TapKinds) {
  Lay(R"(
  bell: {use: tap_item, size: [1, 1], once: false}
  egg: {use: double_tap_item, at: [2, 0], size: [1, 1]}
  vase: {use: toy, at: [4, 0], size: [1, 1], angle: 30, shake: 10}
  door: {at: [-2, 0], size: [1, 1], ItemCommonDoor: {doorClosed: shut, doorOpened: ajar}, children: {shut: {}, ajar: {}}}
  josie: {at: [-4, -5], Collider: {size: 1}, Rig: {rig: dalvo},
          ItemClickPlayAnim: {clickAnimName: talk, disableInteractionOnAnim: true}})");
  Tap("bell");
  Tap("bell");
  Tap("vase");
  EXPECT_EQ(Sounds(), (Names{"tap", "tap", "wobble"}));
  // The wobble swings round the resting angle of 30, starting 5 below it and still 1.5 above it a
  // second later.
  EXPECT_NEAR(Find("vase")->Angle(), 25, 0.01);
  Wait(1);
  EXPECT_NEAR(Find("vase")->Angle(), 31.5, 0.01);

  // The first tap on the egg leaves it unplaced and the second one places it.
  for (const bool isPlaced : {false, true}) {
    Tap("egg");
    EXPECT_EQ(Find<ItemInter>("egg")->IsPlaced(), isPlaced);
  }

  EXPECT_TRUE(Shows("shut") && !Shows("ajar"));
  Tap("door");
  EXPECT_TRUE(!Shows("shut") && Shows("ajar"));

  Tap("josie");
  EXPECT_EQ(Find<Rig>("josie")->AnimationName(), "talk");
  EXPECT_FALSE(CanTouch("josie"));
  // The touch is blocked for the length of the animation and comes back together with the idle
  // one.
  EXPECT_TRUE(WaitUntil([] { return CanTouch("josie"); }));
  EXPECT_EQ(Find<Rig>("josie")->AnimationName(), "idle");
}

TEST_F(ItemTest, AHiddenObjectWantsATapAndBuzzesOnceAtASwipe) {
  Play("trial");
  Sounds();
  Swipe(Where("cup"), {1, 0});
  EXPECT_FALSE(Find<Findable>("cup")->IsFound());
  Touch("cup");
  // The swipe over the cup buzzes a single time and doesn't find it; the tap afterwards still
  // does.
  EXPECT_EQ(Sounds(), (Names{"wrong", "found"}));
}

TEST_F(ItemTest, ASpinTakesItsLapsInItsDirection) {
  Lay("\n  lid: {use: spin_item, size: [3, 3], laps: 2, anticlockwise: true, tapped: {en: Left!, es: ¡Izquierda!}}");
  const auto lid = Find<ItemDefSpin>("lid");
  Circle(-2);
  // Exactly 0, as two laps the wrong way must not turn the lid even slightly, nor count against
  // the laps still to come.
  EXPECT_EQ(lid->node->Angle(), 0);
  EXPECT_EQ(Remark(), "Left!") << "A turn the wrong way is answered";

  Circle(1.5);
  EXPECT_NEAR(lid->LapsComplete(), 1.5, 0.05);
  EXPECT_NEAR(lid->node->Angle(), lid->TotalRotation(), 0.1);
  EXPECT_FALSE(lid->IsPlaced());
  EXPECT_FALSE(Sounds().empty());

  // Progress is kept between touches, so half a lap is missing and the rest of this circle is
  // surplus. The count stops at 2 where 2.5 were drawn.
  Circle(1);
  EXPECT_TRUE(lid->IsPlaced());
  EXPECT_NEAR(lid->LapsComplete(), 2, 0.05);
}

TEST_F(ItemTest, AClampedSpinStopsAtItsEnds) {
  Lay("\n  dial: {size: [3, 3], ItemDefSpin: {spinSpeed: 36, rotateLapAmount: 5, clampTotalRotation: true, "
      "totalRotationClamp: [0, 360]}}");
  Circle(-3);
  // Clockwise raises the rotation here. The tolerance of 5 allows 350 to 360 at the upper end and
  // 0 to 10 at the lower, so running past either limit fails.
  EXPECT_NEAR(Find<ItemDefSpin>("dial")->TotalRotation(), 355, 5);
  Circle(3);
  EXPECT_NEAR(Find<ItemDefSpin>("dial")->TotalRotation(), 5, 5);
}

TEST_F(ItemTest, ShakingCountsOnlyWithoutAPause) {
  Lay("\n  bank: {use: shake_item, size: [1, 1]}");
  const auto bank = Find<ItemDefShake>("bank");
  Listen(bank->OnShakeStarted, "start");
  Listen(bank->OnShake, "shake");
  Listen(bank->OnShakeStopped, "stop");
  Listen(bank->actionFinishedEvent, "done");
  // A tap is no shake: the first list heard below begins with the start of the first round.
  Tap("bank");
  for (int round = 0; round < 2; ++round) {
    Wait(0.3);
    HoldKey(Key::Space, 0.5);
    Wait(0.7);
    // Half a second gives three shakes, which are not enough. The pause throws them away, so the
    // second round reads like the first and doesn't finish on the strength of both.
    EXPECT_EQ(Heard(), (Names{"start", "shake", "shake", "shake", "stop"}));
  }
  HoldKey(Key::Space, 2);
  // With no pause the count gets past three. The finishing shake reports done and stop before its
  // own shake event, which therefore comes last.
  EXPECT_EQ(Heard(), (Names{"start", "shake", "shake", "shake", "done", "stop", "shake"}));
}

TEST_F(ItemTest, TiltRollsAndTurnsWithinLimitsUntilSwitchedOff) {
  Lay(R"(
  marble: {use: tilt_item, size: [0.5, 0.5], between: [-3, 2]}
  needle: {at: [0, 5], size: [1, 1], ItemDefDeviceTilt: {clampRotation: true, fromToRotation: [-30, 20]}})");
  HoldKey(Key::Right, 2);
  EXPECT_NEAR(Where("marble").x, 2, 0.11);
  // The lower limit of -30 reads as 330 once the angle is wrapped.
  EXPECT_NEAR(WrapAngle(Find("needle")->Angle()), 330, 0.01);

  HoldKey(Key::Left, 0.3);
  // Switching the marble off has to stop it where it is, while the same key goes on turning the
  // needle to its other limit of 20.
  Find<ItemInter>("marble")->EnableInteraction(false);
  const Vec2 stopped = Where("marble");
  HoldKey(Key::Left, 2);
  EXPECT_LT(stopped.x, 1);
  EXPECT_TRUE(IsNear("marble", stopped));
  EXPECT_NEAR(WrapAngle(Find("needle")->Angle()), 20, 0.01);
}

TEST_F(ItemTest, SwipeVariants) {
  Lay(R"(
  bolt: {size: [1, 1], MultiDirectionalSwipe: {_movementData: [{dir: left, targetPos: [-2, 0]}, {dir: up, targetPos: [0, 2]}]}}
  page: {at: [4, 0], size: [1, 1], ItemDefSwipeClickable: {swipeDirection: down}})");
  Listen(Find<ItemInter>("bolt")->actionFinishedEvent, "bolt");
  Listen(Find<ItemInter>("page")->actionFinishedEvent, "page");
  Listen(Find<ItemDefSwipeClickable>("page")->OnClicked, "click");
  // Right is not among the bolt's directions, so this swipe is ignored; the one upwards picks the
  // second entry and leads to {0, 2}.
  Swipe({0, 0}, {1, 0});
  Swipe({0, 0}, {0, 1});
  Tap("page");
  Swipe({4, 0}, {0, -1});
  Wait(1);
  // The bolt was swiped before the page but comes last, since it reports at the end of its move
  // and the page straight away.
  EXPECT_EQ(Heard(), (Names{"click", "page", "bolt"}));
  EXPECT_TRUE(IsNear("bolt", {0, 2}));
}

TEST_F(ItemTest, ARowIsPutInOrderBySwapping) {
  Lay(R"(
  a: {at: [-2, 0], size: [1, 1], SwipeToSwitchItem: {ItemId: 7, CurrentIndex: 0}}
  b: {at: [0, 0], size: [1, 1], SwipeToSwitchItem: {ItemId: 8, CurrentIndex: 1}}
  c: {at: [2, 0], size: [1, 1], SwipeToSwitchItem: {ItemId: 9, CurrentIndex: 2}}
  row: {SwipeToSwitchItemsControl: {swipeToSwitchItems: [a, b, c], correctOrderedItemsByIds: [9, 7, 8]}})");
  const auto row = Find<SwipeToSwitchItemsControl>("row");
  Listen(row->OnActionFinished, "won");
  const auto push = [this](const char* name, Vec2 way) {
    Swipe(Where(name), way);
    Wait(0.3);
  };
  // Swiped without the pause that push adds, so the restart falls into the middle of the swap and
  // must put both items back.
  Swipe(Where("a"), {1, 0});
  row->Restart();
  // The last item has no neighbour on its right, and upwards is not along the row, so neither push
  // changes anything.
  push("c", {1, 0});
  push("c", {0, 1});
  EXPECT_TRUE(IsNear("a", {-2, 0}) && IsNear("c", {2, 0}));

  // Called back in the middle of a swap.
  for (const auto direction : {SwipeDirection::right, SwipeDirection::left}) {
    // The second call turns the first swap round before it has finished, and the items must still
    // settle exactly on their places.
    row->RegisterItemSwiped(Find<SwipeToSwitchItem>("a"), direction);
    Wait(0.1);
  }
  Wait(0.2);
  EXPECT_TRUE(IsNear("a", {-2, 0}) && IsNear("b", {0, 0}));

  // The ids start as 7, 8, 9. This push makes them 7, 9, 8, which is not yet the order asked for;
  // the next makes them 9, 7, 8, which wins and locks the row.
  push("c", {-1, 0});
  EXPECT_EQ(Heard(), Names{});
  push("a", {1, 0});
  EXPECT_EQ(Heard(), Names{"won"});
  EXPECT_TRUE(IsNear("c", {-2, 0}) && IsNear("a", {0, 0}) && IsNear("b", {2, 0}) && !CanTouch("b"));
}

TEST_F(ItemTest, BrokenSetUpsAreRefusedAtLoad) {
  const std::pair<const char*, const char*> cases[] = {
      {"{use: tap_item, size: [0.8, 2]}", "hit area"},
      {"{size: [1, 1], scale: 0.5, ClickCatcher: {}}", "hit area"},
      {"{use: spin_item, size: [1, 1], speed: 0}", "never turns"},
      {"{use: drag_item, size: [1, 1], target: ., when: ItemDefDrag.IsPlacid}", "no boolean"},
      {"{use: drag_item, size: [1, 1], target: ., when: ghost.active}", "ghost"},
      {"{size: [1, 1], ItemDefClick: {isMovedAfterFinished: true}}", "nowhere to move"},
      {"{size: [1, 1], Rig: {rig: dalvo}, ItemClickPlayAnim: {}}", "no animation"},
      {"{size: [1, 1], SwipeToSwitchItem: {ItemId: 0, CurrentIndex: 1},"
       " SwipeToSwitchItemsControl: {swipeToSwitchItems: ., correctOrderedItemsByIds: 0}}",
       "each place"},
      {"{use: backpack, Backpack: {itemsSlots: belt_slot_0}}", "two slots"},
      {"{children: {backpack: {use: backpack}, half: {use: merge_item, size: [1, 1], title: none, target: .,"
       " icon: backpack_parts#spark, becomes: backpack_parts#spark}}}",
       "nothing to merge with"},
  };
  for (const auto& [object, problem] : cases) {
    const std::string error = LoadError(std::string("Broken: ") + object);
    EXPECT_NE(error.find(problem), std::string::npos) << object << " gave: " << error;
    EXPECT_NE(error.find("test.scene.yaml:1"), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace test
