/*
 * Taps tiles that must be taken in whole groups, and checks what is selected, heard and won. The
 * fixture lays three groups: a pair, a pair with one tile that is not free, and a group of a
 * single tile. Tests act through TapAll and compare the names it returns, which include both tiles
 * waiting for their partner and tiles already taken.
 */
#include "location/puzzles/mahjong_pairs.h"
#include "support/item_stage.h"

namespace test {
namespace {

class PairsTest : public ItemStage {
 protected:
  PairsTest() {
    Lay(R"(
  a1: {use: pair_tile, at: [-3, 0], size: [1, 1], children: {a1_glow: {SpriteRenderer: {}}}}
  a2: {use: pair_tile, at: [-3, 2], size: [1, 1], glow: none}
  b1: {use: pair_tile, at: [0, 0], size: [1, 1], glow: none}
  b2: {use: pair_tile, at: [0, 2], size: [1, 1], glow: none, free: false}
  c1: {use: pair_tile, at: [3, 0], size: [1, 1], glow: none}
  game: {use: pairs_game, pairs: [[a1, a2], [b1, b2], [c1]]})");
    game = Find<MahjongItemPairsController>("game");
    Listen(game->OnMiniGameComplete, "won");
  }

  /// Returns the tiles that are selected or taken after the taps.
  std::string TapAll(const Names& tiles) {
    for (const auto& tile : tiles) Touch(tile);
    std::string clicked;
    for (const auto& tile : World::FindAll<MahjongItem>()) clicked += tile->Clicked ? tile->node->name : "";
    return clicked;
  }

  Ref<MahjongItemPairsController> game;
};

TEST_F(PairsTest, OnlyAWholeFreeGroupIsTaken) {
  EXPECT_EQ(TapAll({"a1"}), "a1");
  EXPECT_TRUE(Shows("a1_glow"));
  EXPECT_EQ(Find<Renderer>("a1_glow")->sortingLayer, SortingLayer::VeryTop);
  // A tile from another group drops the whole selection, the earlier tile included.
  EXPECT_EQ(TapAll({"b1"}), "");
  EXPECT_FALSE(Shows("a1_glow"));
  EXPECT_EQ(Find<Renderer>("a1")->sortingLayer, SortingLayer::Default);
  EXPECT_EQ(Sounds(), (Names{"tap", "tap", "wrong"}));

  // The second tap on a1 takes its selection back, so b1 starts a new group instead of clashing
  // with it.
  EXPECT_EQ(TapAll({"a1", "a1", "b1"}), "b1");
  EXPECT_EQ(TapAll({"b2"}), "");
  EXPECT_EQ(Sounds().back(), "error");

  Find<MahjongItem>("b2")->IsCollectable(true);
  // Names come in the order of the search, not of the taps. Here b is complete, c1 is a group by
  // itself, and a2 still waits for a1, so nothing is won yet.
  EXPECT_EQ(TapAll({"b2", "b1", "c1", "a2"}), "a2b1b2c1");
  EXPECT_EQ(Heard(), Names{});
  Listen(Find<MahjongItem>("a1")->OnItemCollectedEvent, "gone");
  Touch("a1");
  // The win is raised at the last tap, while the tile can still be seen but no longer touched. Its
  // own signal comes later, when it has gone.
  EXPECT_EQ(Heard(), Names{"won"});
  EXPECT_TRUE(Shows("a1") && !CanTouch("a1"));
  Wait(0.75);
  EXPECT_EQ(Heard(), Names{"gone"});
  EXPECT_FALSE(Shows("a1"));
}

TEST_F(PairsTest, ASkipWaitsOnlyForTheGroupsThatAreLeft) {
  Find<MahjongItem>("b2")->IsCollectable(true);
  TapAll({"b1", "b2"});
  // Groups a and c are left: a is taken without waiting and c after 1 s. A wait spent on the
  // finished b would push c past the 1.05 s checked below.
  game->SkipStepByStep(1);
  Wait(0.9);
  EXPECT_EQ(TapAll({}), "a1a2b1b2");
  EXPECT_EQ(Heard(), Names{});
  Wait(0.15);
  EXPECT_EQ(TapAll({}), "a1a2b1b2c1");
  EXPECT_EQ(Heard(), Names{"won"});
}

}  // namespace
}  // namespace test
