/*
 * Tests three puzzles of the hermit's house by themselves: the animals of the book, the coconut
 * chopper and the gate lock. In the book an animal walks to the ark and reports its number on
 * arrival; the numbers are joined as text, and the text is judged at four characters. The
 * chopper's blade slides on a segment and falls when released, with a result that depends on the
 * height and on what lies below. The gate counts a full lock and a right one separately.
 */
#include "hermits_stage.h"
#include "story/12_hermits_house/book/animal_item.h"
#include "story/12_hermits_house/book/animals_order_control.h"
#include "story/12_hermits_house/coconut/line_constrained_dragger.h"
#include "story/12_hermits_house/gates_control.h"

namespace test {
namespace {

using story::hermits_house::AnimalItem;
using story::hermits_house::AnimalsOrderControl;
using story::hermits_house::GatesControl;
using story::hermits_house::LineConstrainedDragger;

class HermitsBookTest : public HermitsStage {
 protected:
  void SetUp() override {
    PlayHouse();
    Touch("to_book");
    SkipTalk();
    book = Find<AnimalsOrderControl>("book_view");
    // Counts the right rows from the start, so a test can tell one success from none or from two.
    book->_OnRightOrder.Add(this, [this] { ++rightOrders; });
    // The places are noted before any tap, because the animals leave them as soon as they are
    // touched.
    for (const char* animal : {"owl", "fox", "bear", "frog"}) home[animal] = Where(animal);
  }
  /// Taps each and waits for it to report, as a player tapping slowly would.
  void TapInTurn(std::initializer_list<const char*> animals) {
    for (const char* animal : animals) {
      Touch(animal);
      // Longer than a walk to the ark, so the numbers arrive in the order of the taps.
      Wait(0.8);
    }
  }
  bool AllAtHome() {
    return std::ranges::all_of(home, [](const auto& entry) { return IsNear(entry.first, entry.second); });
  }

  Ref<AnimalsOrderControl> book;
  std::map<std::string, Vec2> home;
  int rightOrders = 0;
};

TEST_F(HermitsBookTest, TheRhymesOrderOpensTheHollowAndTheAnimalsStayOnTheArk) {
  TapInTurn({"owl", "fox", "bear"});
  // The owl writes 8, the fox 7 and the bear 9. The frog adds 0, and 8790 is the right row.
  EXPECT_EQ(book->CurrentOrder(), "879");
  EXPECT_EQ(rightOrders, 0) << "three never decide";
  TapInTurn({"frog"});
  EXPECT_EQ(rightOrders, 1);
  EXPECT_TRUE(Shows("photo"));
  EXPECT_TRUE(Shows("hollow"));
  EXPECT_FALSE(IsNear("owl", home["owl"]));
  EXPECT_FALSE(CanTouch("owl")) << "an animal on the ark is not tapped again";
  EXPECT_EQ(HintStepOf("photo"), 3);
}

TEST_F(HermitsBookTest, AnyOtherRowOfFourSendsThemAllBackAndSaysSo) {
  // This row reads 7890. It is cleared as soon as it has been judged, so the next row starts from
  // nothing.
  TapInTurn({"fox", "owl", "bear", "frog"});
  EXPECT_EQ(rightOrders, 0);
  EXPECT_EQ(book->CurrentOrder(), "");
  EXPECT_TRUE(AllAtHome());
  EXPECT_TRUE(IsTalking()) << "the wrong row points back at the rhyme";
  SkipTalk();
  EXPECT_TRUE(CanTouch("fox"));
  TapInTurn({"owl", "fox", "bear", "frog"});
  EXPECT_EQ(rightOrders, 1);
}

TEST_F(HermitsBookTest, ARestartStopsAnAnimalOnItsWayAndItNeverReports) {
  Touch("bear");
  Wait(0.2);
  ASSERT_TRUE(Find<AnimalItem>("bear")->IsMoving());
  // The restart comes in the middle of the walk. It has to cancel the pending arrival as well as
  // the movement, or a 9 would be written later.
  Find<AnimalItem>("bear")->RestartItem();
  Wait(1);
  EXPECT_TRUE(IsNear("bear", home["bear"])) << "it does not walk on from where it was";
  EXPECT_EQ(book->CurrentOrder(), "") << "nor report on arriving";
  EXPECT_TRUE(CanTouch("bear"));
}

TEST_F(HermitsBookTest, QuickTapsReportInTheOrderTheirMovesEnd) {
  Touch("owl");
  Wait(0.3);
  Touch("fox");
  // Both animals are still walking, and a tap alone writes nothing.
  EXPECT_EQ(book->CurrentOrder(), "");
  Wait(1);
  EXPECT_EQ(book->CurrentOrder(), "87");
}

TEST_F(HermitsBookTest, AnimalsOfTwoDigitsWriteBothAndTheFourthCharacterDecides) {
  // The length of the text decides and not the number of animals: 12, 3 and 4 make 1234 after
  // three reports, and 87 with 90 makes the right 8790 after two.
  book->AnimalClicked(12);
  EXPECT_EQ(book->CurrentOrder(), "12");
  book->AnimalClicked(3);
  EXPECT_EQ(book->CurrentOrder(), "123");
  book->AnimalClicked(4);
  EXPECT_EQ(book->CurrentOrder(), "");
  EXPECT_EQ(rightOrders, 0);
  book->AnimalClicked(87);
  book->AnimalClicked(90);
  EXPECT_EQ(rightOrders, 1) << "the written numbers are what count";
}

TEST(HermitsChopper, TheHandleNeverLeavesItsRails) {
  const Vec3 low(0, 0, 0), high(0, 4, 0);
  const struct {
    Vec3 pointer, expected;
  } cases[]{{{0, 2, 0}, {0, 2, 0}}, {{3, 1, 0}, {0, 1, 0}}, {{0, 9, 0}, {0, 4, 0}}, {{-2, -5, 0}, {0, 0, 0}}};
  // The pointer is projected onto the segment and held between its ends: (3, 1) lands on height 1,
  // height 9 stops at 4 and height -5 at 0.
  for (const auto& [pointer, expected] : cases) {
    EXPECT_EQ(LineConstrainedDragger::ProjectOnSegment(pointer, low, high), expected) << pointer.x << "," << pointer.y;
  }
  // With equal ends there is no direction to project on, and dividing by the length would fail, so
  // the end itself is returned.
  EXPECT_EQ(LineConstrainedDragger::ProjectOnSegment({5, 5, 0}, low, low), low) << "a segment of no length";
}

class HermitsChopperTest : public HermitsStage {
 protected:
  void SetUp() override {
    PlayGarden();
    chopper = Find<LineConstrainedDragger>("blade");
    chopper->OnCoconutCut.Add(this, [this] { ++cuts; });
  }
  /// As the coconut from the backpack leaves it: on the block, the blade resting on it.
  void LayCoconut() {
    // Sets the scene directly, so the chopper is tested without the coconut's way through the
    // backpack.
    Find("coconut_on_stairs")->SetActive(true);
    Find<Animator>("blade")->Play("onto_nut");
    Wait(0.5);
  }
  void Lift(float height) {
    // The height is measured from where the blade rests, which is higher with a coconut under it
    // than on the bare block.
    const Vec2 from = Where("blade");
    Press(from);
    MoveTo(from + Vec2(0, height), 0.3);
    Release();
  }

  Ref<LineConstrainedDragger> chopper;
  int cuts = 0;
};

TEST_F(HermitsChopperTest, DraggedBeyondItsEndsTheBladeStopsAtTheNearerOne) {
  const Vec2 from = Where("blade");
  Press(from);
  MoveTo(Where("point2") + Vec2(2, 5), 0.3);
  EXPECT_TRUE(IsNear("blade", Where("point2")));
  MoveTo(Where("point1") + Vec2(-1, -4), 0.3);
  EXPECT_TRUE(IsNear("blade", Where("point1")));
  Release();
}

TEST_F(HermitsChopperTest, AHighDropCutsTheCoconutWhenTheBladeLands) {
  LayCoconut();
  Lift(3);
  EXPECT_TRUE(chopper->IsFalling());
  EXPECT_FALSE(Find<ItemDefDrag>("coconut_carried")->IsDecoy());
  // The blade is still falling here; the cut belongs to the landing and not to the release.
  Wait(0.3);
  EXPECT_EQ(cuts, 0) << "not before it lands";
  ASSERT_TRUE(WaitUntil([this] { return cuts == 1; }, 3));
  EXPECT_TRUE(Shows("coconut_halves"));
  EXPECT_TRUE(Shows("film"));
  EXPECT_FALSE(Shows("coconut_on_stairs"));
  EXPECT_TRUE(IsNear("blade", Where("point1")));
}

TEST_F(HermitsChopperTest, AWeakBlowKnocksTheCoconutOffAndItCanBeLaidBack) {
  LayCoconut();
  // A lift of 0.4 is too weak to cut, where 3 is enough. The coconut rolls off whole and no cut is
  // counted.
  Lift(0.4f);
  ASSERT_TRUE(WaitUntil([] { return Shows("coconut_on_floor"); }, 4));
  EXPECT_EQ(cuts, 0);
  EXPECT_FALSE(Shows("coconut_on_stairs"));
  SkipTalk();
  Wait(0.5);
  EXPECT_TRUE(IsNear("blade", Where("point1"))) << "with nothing under it the blade drops to the block";
  EXPECT_TRUE(CanTouch("blade"));
  Carry("coconut_on_floor", Where("stairs_target"));
  Wait(1);
  EXPECT_TRUE(Shows("coconut_on_stairs")) << "the floor coconut is laid back on the block";
  // The blade comes to rest on the coconut again, at the middle point and not at the lower end.
  EXPECT_TRUE(IsNear("blade", Where("point_middle")));
}

TEST_F(HermitsChopperTest, AnEmptyDropLeavesTheCoconutsPlaceable) {
  Lift(3);
  // The fall ends without a coconut to hit, so nothing is cut and both coconuts must still be
  // usable.
  ASSERT_TRUE(WaitUntil([this] { return !chopper->IsFalling(); }, 3));
  EXPECT_EQ(cuts, 0);
  EXPECT_FALSE(Find<ItemDefDrag>("coconut_carried")->IsDecoy()) << "a drop before the coconut would lock it out";
  EXPECT_FALSE(Find<ItemDefDrag>("coconut_on_floor")->IsDecoy());
  EXPECT_TRUE(CanTouch("blade"));
}

class HermitsGateTest : public HermitsStage {
 protected:
  void SetUp() override {
    PlayGarden();
    Touch("to_gate_lock");
    SkipTalk();
    gate = Find<GatesControl>("gate_lock");
  }
  void Fit(std::string_view piece, std::string_view slot) {
    Carry(piece, Where(slot));
    // Gives the piece time to settle in its hole, or to go home, before the lock is looked at.
    Wait(0.8);
  }

  Ref<GatesControl> gate;
};

TEST_F(HermitsGateTest, ItOpensOnlyWithEveryPieceInTheHoleOfItsShape) {
  Fit("piece_sun", "slot_moon");
  Fit("piece_moon", "slot_sun");
  Fit("piece_leaf", "slot_leaf");
  // Three pieces leave a hole empty, so the lock stays silent although two of them are wrong.
  EXPECT_FALSE(IsTalking());
  Fit("piece_star", "slot_star");
  EXPECT_FALSE(gate->IsOpen()) << "a swapped pair keeps it shut";
  EXPECT_TRUE(IsTalking()) << "and the full lock says why";
  SkipTalk();
  // The moon lies in this hole, so placing the sun sends it home. The moon's own hole is now
  // empty, and one more piece is needed.
  Fit("piece_sun", "slot_sun");
  EXPECT_FALSE(gate->IsOpen()) << "the moon went home from the sun's hole";
  Fit("piece_moon", "slot_moon");
  EXPECT_TRUE(gate->IsOpen());
  EXPECT_TRUE(Shows("horseshoe"));
  EXPECT_FALSE(CanTouch("piece_sun")) << "the pieces stay put";
  EXPECT_EQ(HintStepOf("horseshoe"), 2);
  Touch("horseshoe");
  Wait(2);
  Touch("gate_lock/close_button");
  // The garden with its open gate is checked after the close view has had time to go.
  Wait(0.6);
  EXPECT_TRUE(Shows("gate_open"));
  EXPECT_TRUE(Find<ClickCatcher>("to_orchard")->IsInteractionEnabled());
  EXPECT_EQ(HintStepOf("egg"), 2) << "the way round the back is open for the objects there";
}

}  // namespace
}  // namespace test
