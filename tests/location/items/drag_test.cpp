/*
 * Carries items about a small stage and checks where they end up, how they are drawn meanwhile,
 * and which sounds, remarks and events a drop sets off. A held item floats 1.1 above the finger,
 * so tests that move the finger themselves aim that much lower than the target. Flights home take
 * time, which is why many checks wait 0.4 seconds after a release.
 */
#include "core/debug/debug_data.h"
#include "location/items/drag_variants.h"
#include "support/item_stage.h"

namespace test {
namespace {

using DragTest = ItemStage;
using Sorting = std::pair<SortingLayer, int>;

/// Stays wherever it is let go, as a spyglass held up to the sky does.
class ItemDefDragLeftWhereDropped : public ItemDefDrag {
 public:
  static void Describe(Type<ItemDefDragLeftWhereDropped>& type) { type.Base<ItemDefDrag>(); }
  // The base handling is replaced, not extended, so a drop neither tests the target nor reports a
  // miss. That is why the glass stays unplaced even when let go right on the moon.
  void TouchUp(bool /*isDragged*/) override {
    if (!IsPlaced()) SettleWhereLetGo();
  }
};

Sorting SortingOf(std::string_view path) {
  const auto renderer = Stage::Find<Renderer>(path);
  return {renderer->sortingLayer, renderer->sortingOrder};
}

TEST_F(DragTest, IsLiftedWithItsLabelAndPlacedOnlyWithinTheRadius) {
  Lay(R"(
  cup: {use: drag_item, size: [1, 1], order: 10, target: saucer, radius: 0.5, vanish: false,
        children: {label: {order: 12, SpriteRenderer: {}}}}
  saucer: {at: [3, 3]})");
  Press({0, 0});
  EXPECT_TRUE(IsNear("cup", {0, 1.1}));
  EXPECT_FLOAT_EQ(Find("cup")->LocalScale().x, 1.2);
  // With the lift of 1.1 the cup hangs at {3.51, 3}, which is 0.51 from the saucer and just
  // outside the radius of 0.5.
  MoveTo({3.51, 1.9});
  Release();
  // Still flying home, the label is drawn on the top layer with 20 added to its order of 12. It
  // drops back to its own layer and order on landing.
  EXPECT_EQ(SortingOf("label"), Sorting(SortingLayer::VeryTop, 32));
  Wait(0.4);
  EXPECT_TRUE(IsNear("cup", {0, 0}));
  EXPECT_EQ(SortingOf("label"), Sorting(SortingLayer::Default, 12));
  EXPECT_EQ(Sounds(), (Names{"pick_up", "wrong"}));

  // At 0.49 from the saucer the drop counts: the cup snaps to the saucer's centre and can no
  // longer be touched, and its label rests one above its old order.
  Carry("cup", {3.49, 3});
  EXPECT_TRUE(IsNear("cup", {3, 3}) && Shows("cup") && !CanTouch("cup"));
  EXPECT_EQ(SortingOf("label"), Sorting(SortingLayer::Default, 13));
  EXPECT_EQ(Sounds(), (Names{"pick_up", "put_down"}));

  Find<ItemDefDrag>("cup")->ReinitAtOriginPos(true);
  EXPECT_TRUE(IsNear("cup", {0, 0}) && CanTouch("cup"));
  EXPECT_EQ(SortingOf("label"), Sorting(SortingLayer::Default, 12));
}

TEST_F(DragTest, AnItemThatStaysWhereItIsLetGoIsDrawnAndMaskedAsAtRestAgain) {
  Lay(R"(
  glass: {size: [1, 1], order: 4, SpriteRenderer: {maskInteraction: Inside},
          ItemDefDragLeftWhereDropped: {targetTransform: moon},
          children: {lens: {order: 6, SpriteRenderer: {}}}}
  moon: {at: [3, 3]})");
  Listen(Find<ItemDefDrag>("glass")->OnTouchUpOutsideArea, "outside");
  Press({0, 0});
  MoveTo({-3, 2});
  // While held, the item must not be clipped by the mask it rests in, so masking is off until it
  // is let go. The release has to restore it along with scale, layer and order, although the glass
  // never goes home.
  EXPECT_TRUE(Find("glass")->Get<OverInterface>()->IsEnabled());
  EXPECT_EQ(Find<SpriteRenderer>("glass")->maskInteraction, MaskInteraction::None);
  Release();
  Wait(0.5);
  EXPECT_TRUE(IsNear("glass", {-3, 3.1}) && CanTouch("glass"));
  EXPECT_FLOAT_EQ(Find("glass")->LocalScale().x, 1);
  EXPECT_EQ(SortingOf("glass"), Sorting(SortingLayer::Default, 4));
  EXPECT_EQ(SortingOf("lens"), Sorting(SortingLayer::Default, 6));
  EXPECT_EQ(Find<SpriteRenderer>("glass")->maskInteraction, MaskInteraction::Inside);
  EXPECT_FALSE(Find("glass")->Get<OverInterface>()->IsEnabled());
  EXPECT_EQ(Heard(), Names{});

  Carry("glass", {3, 3});
  EXPECT_TRUE(IsNear("glass", {3, 3}) && !Find<ItemDefDrag>("glass")->IsPlaced());
}

TEST_F(DragTest, EachWrongDropGetsItsOwnAnswer) {
  Lay(R"(
  spray: {use: drag_item, at: [-4, 0], size: [1, 1], target: tiles}
  towel: {use: drag_item, size: [1, 1], target: tiles, when: spray.IsPlaced, hide: tiles,
          missed: {en: "Not there.", es: "Ahí no."}, tooSoon: {en: "Too dry.", es: "Muy seco."}}
  rag: {use: drag_item, at: [-2, 0], size: [1, 1], target: tiles, ItemDefDrag: {isDecoy: true}}
  tiles: {at: [3, 5]})");
  // The first drop hits the tiles before the spray has been placed, so the condition answers. The
  // second misses the target. The third is let go about 1.1 from where the towel started, and such
  // a near return passes without a remark.
  for (const auto& [point, remark] : {std::pair{Vec2(3, 5), "Too dry."}, {{-3, 5}, "Not there."}, {{0.5, 1}, ""}}) {
    Carry("towel", point);
    EXPECT_EQ(Remark(), remark);
    Wait(0.4);
  }

  Listen(Find<ItemDefDrag>("rag")->OnDecoyPlacedInArea, "decoy");
  Listen(Find<ItemDefDrag>("rag")->OnTouchUpOutsideArea, "outside");
  Carry("rag", {3, 5});
  // A decoy dropped on its target raises its own event and then also the one for a drop outside.
  EXPECT_EQ(Heard(), (Names{"decoy", "outside"}));

  Carry("spray", {3, 5});
  Carry("towel", {3, 5});
  EXPECT_TRUE(Shows("rag") && !Shows("towel") && !Shows("tiles"));
}

TEST_F(DragTest, TheRadiusScalesWithTheLocation) {
  Lay("\n  room: {LocationRepositioner: {}, children: {cup: {size: [1, 1], ItemDefDrag: {}}}}");
  const auto cup = Find<ItemDefDrag>("cup");
  Find("room")->SetLocalScale(0.5f);
  // Called twice on purpose: the radius must be worked out from its unscaled value each time. From
  // 0.5 at half scale that gives 0.25 both times, where scaling the last result again would give
  // 0.125.
  cup->ReinitAtOriginLocalPos(true);
  cup->ReinitAtOriginLocalPos(true);
  EXPECT_FLOAT_EQ(cup->placingAreaRadius, 0.25);
  cup->SetNewPlacingArea(0.8f);
  EXPECT_FLOAT_EQ(cup->placingAreaRadius, 0.4);
}

TEST_F(DragTest, TestersSeeTheAreaWhileTheItemIsHeld) {
  DebugDataContainer::IsDebugEnabled = DebugDataContainer::ShowPlacingArea = true;
  const auto table = Lay("\n  cup: {use: drag_item, size: [1, 1], target: saucer}\n  saucer: {at: [3, 3]}");
  Press({0, 0});
  // Two nodes are added under the table while the cup is held, and both must be gone after the
  // release.
  EXPECT_EQ(table->Descendants().size(), 4u);
  Release();
  EXPECT_EQ(table->Descendants().size(), 2u);
}

TEST_F(DragTest, SilhouetteShadowAndRigFollowTheItem) {
  Lay(R"(
  ghost: {size: [1, 1], ItemDefDragShaded: {shaded: outline}}
  outline: {SpriteRenderer: {}}
  pot: {at: [3, 0], size: [1, 1], ItemDefDragWithShadow: {shadow: shadow}}
  shadow: {}
  hat: {at: [-3, 0], size: [1, 1], ItemDraggedFromAnim: {anim: boy, touchDownAnimName: walk, touchUpAnimName: talk, targetTransform: boy}}
  boy: {at: [0, 6], Rig: {rig: dalvo}})");
  Press(Where("ghost"));
  // At rest the outline stands in for the ghost's own sprite; a press swaps the two and a release
  // swaps them back.
  EXPECT_TRUE(!Shows("outline") && Find<SpriteRenderer>("ghost")->IsEnabled());
  Release();
  EXPECT_TRUE(Shows("outline") && !Find<SpriteRenderer>("ghost")->IsEnabled());

  Carry("pot", {3, 4});
  // The shadow stays hidden during the flight home and returns once the pot has landed.
  EXPECT_FALSE(Shows("shadow"));
  Wait(0.4);
  EXPECT_TRUE(Shows("shadow"));

  // A drop that misses the boy plays the touch-up animation. One that reaches him places the hat,
  // and the animation started by the touch goes on.
  for (const auto& [point, animation] : {std::pair{Vec2(-3, 5), "talk"}, {{0, 6}, "walk"}}) {
    Carry("hat", point);
    Wait(0.4);
    EXPECT_EQ(Find<Rig>("boy")->AnimationName(), animation);
  }
}

TEST_F(DragTest, AShortTouchClicksAndALongOneLifts) {
  Lay("\n  card: {size: [1, 1], ItemClickOrDrag: {targetTransform: pile}}\n  pile: {at: [3, 3]}");
  Listen(Find<ItemClickOrDrag>("card")->OnClickedEvent, "click");
  Listen(Find<ItemClickOrDrag>("card")->actionFinishedEvent, "placed");
  // With the lift added, this movement would end exactly on the pile. Lasting 0.15 seconds, it is
  // a click all the same and the card stays put.
  Drag({0, 0}, {3, 1.9}, 0.15);
  EXPECT_TRUE(IsNear("card", {0, 0}));
  Carry("card", {3, 3});
  EXPECT_EQ(Heard(), (Names{"click", "placed"}));
}

TEST_F(DragTest, APushedItemKeepsToItsBoundsAndFinishesOnRelease) {
  Lay("\n  bolt: {size: [1, 1], ItemDefDragInBounds: {dragBounds: [[0, 0], [4, 0]], destPosTransform: notch}}"
      "\n  notch: {at: [2, 0]}");
  Listen(Find<ItemInter>("bolt")->actionFinishedEvent, "done");
  // The finger grips 0.3 right of the centre and would pull the bolt to {5.7, 3}; the bounds hold
  // it at {4, 0}. It passes the notch at 2 on the way, but passing doesn't finish it.
  Drag({0.3, 0}, {6, 3});
  EXPECT_TRUE(IsNear("bolt", {4, 0}));
  EXPECT_EQ(Heard(), Names{});
  Drag({4.3, 0}, {2.4, 0});
  // The grip of 0.3 puts the bolt at 2.1, near enough to the notch to finish. It stays there and
  // is not moved onto the notch.
  EXPECT_TRUE(IsNear("bolt", {2.1, 0}) && !CanTouch("bolt"));
  EXPECT_EQ(Heard(), Names{"done"});
}

}  // namespace

// Makes the type known by name, so that the scene text of the glass test can ask for it.
REGISTER_COMPONENT(ItemDefDragLeftWhereDropped);

}  // namespace test
