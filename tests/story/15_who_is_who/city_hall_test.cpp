/*
 * Plays the city hall's puzzles outside the chess board: the swords that hold the shield, the
 * bookshelf, the town map and the mirror that wakes the mayor. The tests act through touches and
 * drags, but call the shelf's own method where the missing book has to arrive. Win counters are
 * attached before the winning move and read again some seconds later, which catches a win that is
 * sent twice.
 */
#include "city_hall_stage.h"
#include "story/15_who_is_who/chess_knight_control.h"
#include "story/15_who_is_who/item_clue_who_is_who.h"

namespace test {
namespace {

using story::who_is_who::ChessKnightControl;

class CityHallTest : public CityHallStage {
 protected:
  static Ref<BooksControl> Shelf() { return Find<BooksControl>("shelf"); }
  static Ref<ItemDragToSlots> Volume(int number) { return Find<ItemDragToSlots>(fmt::format("volume_{}", number)); }
  void OpenShelf() {
    ToReception();
    Open("to_shelf");
  }
  /// Carries the book by hand onto that place.
  void Shelve(int number, int place) {
    const Vec2 to = Where(fmt::format("place_{}", place)) - Vec2(0, 0.4f);
    Drag(Where(fmt::format("volume_{}", number)), to);
    Wait(0.6);
  }
};

// The swords are hung one at a time, with the shield tried before, between and after, since one
// sword in place must not be enough.
TEST_F(CityHallTest, TheShieldComesDownOnlyOnceBothSwordsHang) {
  Enter();
  EXPECT_FALSE(Find<ItemInter>("shield")->IsInteractionEnabled());
  Carry("sword_2", Where("peg_blue"));
  Wait(0.6);
  ASSERT_TRUE(Find<ItemInter>("sword_2")->IsPlaced());
  EXPECT_FALSE(Find<ItemInter>("shield")->IsInteractionEnabled()) << "one sword still holds it";
  Touch("sword_1");
  EXPECT_TRUE(IsTalking()) << "the sword that is left says where it goes";
  SkipTalk();
  Carry("sword_1", Where("peg_gold"));
  Wait(0.6);
  EXPECT_TRUE(Find<ItemInter>("shield")->IsInteractionEnabled());
  Touch("shield");
  EXPECT_TRUE(Find<Findable>("shield")->IsFound());
}

TEST_F(CityHallTest, TheShelfIsSkippedOnlyOnceTheMissingBookIsBack) {
  Enter();
  OpenShelf();
  Rich();
  Step(2);
  EXPECT_FALSE(Shows("shelf/skip_button")) << "a skip now would win with a gap on the shelf";

  // In order already, but for the gap where the fourth belongs: no win without it.
  const int won = Count(Find<MiniGame>("shelf")->OnWon);
  // Book n belongs on place n - 1. Book 3 waits on place 1 until it moves to 2, which frees 1 for
  // book 2. At the end places 0, 1, 2 and 4 are filled and only 3 is open.
  Shelve(3, 1);
  Shelve(1, 0);
  Shelve(3, 2);
  Shelve(2, 1);
  Shelve(5, 4);
  EXPECT_FALSE(Shelf()->IsSolved());
  EXPECT_EQ(Heard(won), 0);

  // This call brings the fourth volume, which goes to the open place and completes the order, so
  // the win follows with no further move by the player.
  Shelf()->BookIsPlaced();
  Step(2);
  EXPECT_EQ(Volume(4)->curSlot, Find<DragSlot>("place_3")) << "the first free place";
  Wait(3);
  EXPECT_EQ(Heard(won), 1);
  Shelf()->BookIsPlaced();
  Step();
  EXPECT_EQ(Volume(4)->curSlot, Find<DragSlot>("place_3")) << "it is brought once";
}

TEST_F(CityHallTest, TheShelfReadsRightFromTheFirstOrTheSecondPlaceAndNeverWithABookInTheHand) {
  Enter();
  OpenShelf();
  Shelf()->BookIsPlaced();
  // Entry n - 1 is the place of book n, and -1 means none. The slots' own items are emptied and
  // only curSlot is set, so the verdict has to come from where each book says it stands.
  const auto arrange = [](std::array<int, 5> places) {
    for (const auto& slot : Find("places")->GetAllInChildren<DragSlot>()) slot->item = {};
    for (int number = 1; number <= 5; ++number) {
      const int place = places.at(number - 1);
      Volume(number)->curSlot = place < 0 ? Ref<DragSlot>() : Find<DragSlot>(fmt::format("place_{}", place));
    }
    return Shelf()->IsSolved();
  };
  EXPECT_TRUE(arrange({0, 1, 2, 3, 4}));
  // There are six places for five books, so an unbroken row may begin at place 0 or at place 1.
  EXPECT_TRUE(arrange({1, 2, 3, 4, 5}));
  EXPECT_FALSE(arrange({0, 1, 2, 4, 5})) << "a gap";
  EXPECT_FALSE(arrange({1, 0, 2, 3, 4})) << "a swap";
  EXPECT_FALSE(arrange({0, 1, 2, 3, -1})) << "a book in the hand stands nowhere";
  EXPECT_FALSE(arrange({-1, 0, 1, 2, 3}));
}

TEST_F(CityHallTest, TheShelfsSkipLaysTheBooksInOrderAndWinsOnce) {
  Enter();
  OpenShelf();
  Rich();
  const int won = Count(Find<MiniGame>("shelf")->OnWon);
  // The missing book has to be back first, because the skip button stays hidden until then.
  Shelf()->BookIsPlaced();
  Step(2);
  ASSERT_TRUE(Shows("shelf/skip_button"));
  Touch("shelf/skip_button");
  // The books are still moving at 0.3 seconds; the win must have come by 0.8.
  Wait(0.3);
  EXPECT_EQ(Heard(won), 0);
  Wait(0.5);
  EXPECT_EQ(Heard(won), 1);
  for (int number = 1; number <= 5; ++number) {
    EXPECT_TRUE(IsNear(fmt::format("volume_{}", number), Where(fmt::format("place_{}", number - 1)))) << number;
    EXPECT_FALSE(Volume(number)->IsInteractionEnabled());
  }
  Wait(3);
  EXPECT_TRUE(Shows("charter"));
  EXPECT_EQ(Heard(won), 1);
}

// An outline accepts any picture, so a filled map is not yet a solved one. The restart must both
// move the picture home and empty the outline that held it; otherwise the outline would still
// count as taken.
TEST_F(CityHallTest, TheMapsSkipPinsEveryPictureInHalfASecondAndRestartSendsThemHome) {
  Enter();
  ToReception();
  Open("to_map");
  EXPECT_EQ(HintStepOf("compass"), 2) << "the hint moves on to the pictures once the map is open";
  Rich();
  const auto map = Find<ChessKnightControl>("town_map");
  const Vec2 home = Where("picture_mine");
  Drag(Where("picture_mine"), Where("outline_tower") - Vec2(0, 1.1f));
  Wait(0.6);
  EXPECT_EQ(Find<DragSlot>("outline_tower")->item, Find<ItemDragToSlots>("picture_mine")) << "a wrong outline takes it";
  EXPECT_FALSE(map->IsSolved());
  Touch("town_map/restart_button");
  EXPECT_TRUE(IsNear("picture_mine", home));
  EXPECT_TRUE(Find<DragSlot>("outline_tower")->IsEmpty());

  const int won = Count(Find<MiniGame>("town_map")->OnWon);
  Touch("town_map/skip_button");
  Wait(0.55);
  EXPECT_EQ(Heard(won), 1);
  for (const char* place : {"tower", "school", "radio", "mine"}) {
    const std::string picture = fmt::format("picture_{}", place);
    EXPECT_TRUE(IsNear(picture, Where(fmt::format("outline_{}", place)))) << place;
    // A pinned picture becomes a child of its outline, besides lying at the same point.
    EXPECT_EQ(Find(picture)->Parent(), Find(fmt::format("outline_{}", place)));
    EXPECT_FALSE(Find<ItemInter>(picture)->IsInteractionEnabled());
  }
  Wait(3);
  EXPECT_TRUE(Shows("compass"));
  EXPECT_EQ(Heard(won), 1);
}

// Plays two visits. In the first nothing has been found, so the mirror is refused and the mayor
// keeps his animation; in the second all the finds are given and the clue is active before the
// mirror is used.
TEST_F(CityHallTest, TheMirrorWakesTheMayorOnlyForTheClueAndHisLastWordEndsTheChaptersLastPlace) {
  Enter();
  ToMayor();
  Collect("mirror");
  OpenBackpack();
  Carry("mirror_carried", Where("mayor_sleep_talk"));
  Wait(1);
  EXPECT_FALSE(Find<ItemInter>("mirror_carried")->IsPlaced()) << "the mayor sleeps on until everything is found";
  SkipTalk();
  EXPECT_EQ(Find<Rig>("mayor")->AnimationName(), "signing");

  // The first visit's location is let go before the second is entered, so that the lookups by name
  // meet only the new one.
  ReleaseLocation();
  Enter(everything);
  ASSERT_TRUE(WaitUntil([this] { return loc->clueItem->IsClueActivated; }));
  SkipTalk();
  ToMayor();
  ASSERT_TRUE(Shows("mayor_target"));
  Collect("mirror");
  OpenBackpack();
  Carry("mirror_carried", Where("mayor_target"));
  Wait(1);
  EXPECT_TRUE(Shows("mirror_held"));
  // After one second either the cloud or the talk itself may be on screen, so both are accepted.
  ASSERT_TRUE(Shows("mayor_cloud") || IsTalking());
  EXPECT_FALSE(isEnded);
  // Sixty turns of 0.3 seconds give the talk about 18 seconds to end. A tap is sent only while
  // someone is talking.
  for (int turn = 0; turn < 60 && !isEnded; ++turn) {
    if (IsTalking()) Tap(Vec2(0, 1));
    Wait(0.3);
  }
  EXPECT_TRUE(isEnded) << "the talk ends the location, with no closing line after it";
}

}  // namespace
}  // namespace test
