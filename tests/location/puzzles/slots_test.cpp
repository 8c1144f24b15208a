/*
 * Carries pieces to slots and checks where they end up, which signals they raise, and whether slot
 * and piece agree about each other. Carry is a full drag, while Press, MoveTo and Release split
 * one up to look at its middle. A piece snaps into a slot at once but glides when it goes home, so
 * tests wait 0.4 s before they check a home position.
 */
#include "location/puzzles/drag_to_slots.h"
#include "support/item_stage.h"

namespace test {
namespace {

class SlotsTest : public ItemStage {
 protected:
  // Gives the name of the piece in a slot, or no text for an empty one. It also checks the link
  // back, since the slot's item and the piece's curSlot must change together.
  static std::string Occupant(std::string_view slot) {
    const auto piece = Find<DragSlot>(slot)->item;
    EXPECT_TRUE(!piece || piece->curSlot == Find<DragSlot>(slot));
    return piece ? piece->node->name : "";
  }
  void Watch(const std::string& name) {
    const auto piece = Find<ItemDragToSlots>(name);
    Listen(piece->OnItemDroppedOnSlot, name + " placed");
    Listen(piece->OnItemDropped, name + " dropped");
    Listen(piece->OnAreaWhenCannotPlace, name + " refused");
  }
};

TEST_F(SlotsTest, APieceGoesFromSlotToSlotAndHome) {
  Lay(R"(
  left: {use: slot, at: [-3, 5]}
  right: {use: slot, at: [3, 5]}
  disk: {use: slot_piece, size: [1, 1], locked: true, ItemDragToSlots: {destScaleFactor: 0.95}})");
  Watch("disk");
  // The piece is laid locked, so it has to be enabled before it can be carried.
  Find<ItemInter>("disk")->EnableInteraction(true);
  // The second "left" puts the piece back into the slot it was just taken from, which must count
  // as a normal placement.
  for (const char* slot : {"left", "left", "right"}) {
    // Let go 1 unit beside the centre, the piece must still be caught and pulled to the centre.
    Carry("disk", Where(slot) + Vec2(1, 0));
    EXPECT_EQ(Heard(), (Names{"disk placed", "disk dropped"}));
    EXPECT_EQ(Occupant(slot), "disk");
    EXPECT_TRUE(IsNear("disk", Where(slot)) && CanTouch("disk"));
    EXPECT_FLOAT_EQ(Find("disk")->LocalScale().x, 0.95);
  }
  EXPECT_EQ(Occupant("left"), "");

  Carry("disk", {5, -5});
  // Let go over no slot, a piece reports the drop but no refusal; a refusal needs a slot in reach
  // that will not take it.
  EXPECT_EQ(Heard(), Names{"disk dropped"});
  EXPECT_EQ(Occupant("right"), "");
  EXPECT_FALSE(IsNear("disk", {0, 0})) << "it glides";
  Wait(0.4);
  EXPECT_TRUE(IsNear("disk", {0, 0}) && CanTouch("disk"));
  EXPECT_EQ(Find("disk")->LocalScale().x, 1);
  EXPECT_EQ(Find<Renderer>("disk")->sortingLayer, SortingLayer::Default);
}

TEST_F(SlotsTest, TheFirstSlotInReachDecides) {
  Lay(R"(
  taken: {use: slot, at: [-3, 5]}
  behind_it: {use: slot, at: [-2.5, 5]}
  shut: {use: slot, at: [3, 5], when: lamp.active}
  lamp: {active: false}
  old: {use: slot_piece, size: [1, 1], start: taken}
  new: {use: slot_piece, size: [1, 1]})");
  Watch("new");
  // Dropped exactly on behind_it, the piece is still within reach of taken, half a unit away and
  // laid earlier, so the occupied slot refuses it although a free one is nearer. The slot shut
  // refuses because its condition, an active lamp, does not hold.
  for (const char* slot : {"behind_it", "shut"}) {
    Carry("new", Where(slot));
    Wait(0.4);
    EXPECT_EQ(Heard(), (Names{"new refused", "new dropped"})) << slot;
    EXPECT_TRUE(IsNear("new", {0, 0}));
  }
  EXPECT_EQ(Occupant("taken"), "old");
  Find("lamp")->SetActive(true);
  Carry("new", Where("shut"));
  EXPECT_EQ(Occupant("shut"), "new");
}

TEST_F(SlotsTest, AReusableSlotSendsItsPieceHomeInSilence) {
  Lay(R"(
  deck: {use: slot, at: [0, 5], reusable: true}
  old: {use: slot_piece, at: [-3, 0], size: [1, 1]}
  new: {use: slot_piece, at: [3, 0], size: [1, 1]})");
  Carry("old", {0, 5});
  // Watched only now, so that old's own placement is not among the names heard; any signal from
  // its trip home would be.
  Watch("old");
  Watch("new");
  Carry("new", {0, 5});
  // Just after the swap the old piece is still near the deck at y 5, as it glides home rather than
  // jumps.
  EXPECT_GT(Where("old").y, 4);
  Wait(0.4);
  EXPECT_TRUE(IsNear("old", {-3, 0}) && !Find<ItemDragToSlots>("old")->curSlot);
  EXPECT_EQ(Occupant("deck"), "new");
  EXPECT_EQ(Heard(), (Names{"new placed", "new dropped"}));

  Find<ItemDragToSlots>("new")->MoveBackToSpawnPosition();
  Wait(0.4);
  EXPECT_TRUE(IsNear("new", {3, 0}));
  EXPECT_EQ(Occupant("deck"), "");
}

TEST_F(SlotsTest, APieceThatKeepsItsSlotHasItBackAtOnce_AndAShortTouchIsATap) {
  Lay(R"(
  shelf: {use: slot, at: [0, 5]}
  book: {use: slot_piece, size: [1, 1], start: shelf, ItemDragToSlotOrClick: {moveToSpawnWhenWrongPlaced: false}})");
  Watch("book");
  Listen(Find<ItemDragToSlotOrClick>("book")->OnClickedEvent, "tapped");
  Tap("book");
  EXPECT_EQ(Heard(), Names{"tapped"});
  Press({0, 5});
  // Holding for 0.3 s makes this touch a drag, not a tap, and lifting the piece empties its slot.
  Wait(0.3);
  EXPECT_EQ(Occupant("shelf"), "");
  MoveTo({4, -4});
  Release();
  EXPECT_EQ(Heard(), Names{"book dropped"});
  // The slot has its piece back at the release, before the glide has ended, so nothing else can
  // take the place meanwhile.
  EXPECT_EQ(Occupant("shelf"), "book");
  Wait(0.4);
  EXPECT_TRUE(IsNear("book", {0, 5}));
}

}  // namespace
}  // namespace test
