/*
 * Plays the tower as a whole: the ladder mended rung by rung, the duck fed in three places, the
 * state rebuilt from a list of finds, and the telescope that ends the location. Tests about a
 * resumed play pass the finds to the stage helpers and then check which things show, since what
 * was solved before has to follow from the finds alone. The others carry things from the belt to
 * their targets and read the remark, the hint step or the count that results.
 */
#include "story/13_the_tower/duck_control.h"
#include "story/13_the_tower/ladder_control.h"
#include "story/13_the_tower/loc_the_tower.h"
#include "tower_stage.h"

namespace test {
namespace {

using namespace story::tower;

class TowerTest : public TowerStage {
 protected:
  // Only the end of the sprite's name is compared, so a prefix makes no difference. With no sprite
  // set the answer is false. "feed_icon" does not match "feed_2_icon", so the full bag and the
  // used one stay apart.
  static bool Looks(const Ref<DuckControl>& bag, std::string_view picture) {
    const Sprite& sprite = bag->node->Get<SpriteRenderer>()->sprite;
    return sprite && sprite->name.ends_with(picture);
  }
};

TEST_F(TowerTest, TheLadderSaysHowFarItIsMendedAndIsCompletedOnceAtItsLastRung) {
  PlayInside();
  const auto ladder = Find<LadderControl>("ladder");
  int completions = 0;
  ladder->OnLadderCompleted.Add(this, [&completions] { ++completions; });

  Touch("ladder_tap");
  // The remark follows the number of parts placed: with none it speaks of three rungs gone, with
  // one of a gap that is left.
  EXPECT_NE(Remark().find("Three rungs gone"), std::string::npos);
  Carry("rung_1", Where("ladder_target"));
  Wait(0.6);
  EXPECT_TRUE(Shows("ladder_part_0"));
  EXPECT_FALSE(Shows("ladder_part_1"));
  Touch("ladder_tap");
  EXPECT_NE(Remark().find("still a gap"), std::string::npos);

  // The first rung was carried there by hand. These two direct calls bring the count to three, and
  // the event must come once, at the third.
  ladder->LadderPartPlaced();
  ladder->LadderPartPlaced();
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(Shows("ladder_part_2"));
  EXPECT_TRUE(Shows("to_room"));
  // A part placed beyond the last, as a restart's mending does for every find upstairs, shows nothing and ends nothing.
  ladder->LadderPartPlaced();
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(ladder->PlacedParts(), 3);
}

TEST_F(TowerTest, TheSeedFeedsTheDuckAtTheGateThenOnThePondThenInsideAndIsGone) {
  Play("TheTower");
  Collect("feed");
  const auto bag = Find<DuckControl>("feed_carried");
  ASSERT_EQ(bag->Count(), 3);

  // Held, it shows one handful; let go away from the duck, the bag that is left.
  if (!Find<Backpack>("tower/backpack")->IsShown()) Touch("tower/backpack_button");
  Wait(0.5);
  Press(Where("feed_carried"));
  Wait(0.2);
  EXPECT_TRUE(Looks(bag, "feed_handful_icon"));
  Release();
  EXPECT_TRUE(Looks(bag, "feed_icon"));
  Wait(0.6);

  // The duck eats in a fixed order: gate, pond, inside. A handful carried to a later place is
  // refused and not used up, so the count stays at three.
  Use("feed", Where("duck_pond_target"));
  EXPECT_EQ(bag->Count(), 3) << "the pond is not its first destination";
  Use("feed", Where("duck_gate_target"));
  EXPECT_EQ(bag->Count(), 2);
  EXPECT_FALSE(Shows("duck_at_gate"));
  EXPECT_TRUE(Shows("duck_on_pond"));
  // The key can be taken once the duck has left the gate for the pond.
  EXPECT_TRUE(Find<ItemInter>("key")->IsInteractionEnabled());
  EXPECT_EQ(HintStepOf("slipper"), 2);
  SkipTalk();
  // The picture follows the count: the full bag has its own, and with two or one handfuls left the
  // number is part of the name.
  EXPECT_TRUE(Looks(bag, "feed_2_icon"));

  Use("feed", Where("duck_pond_target"));
  EXPECT_EQ(bag->Count(), 1);
  EXPECT_TRUE(Shows("slipper"));
  EXPECT_EQ(HintStepOf("slipper"), 3);
  SkipTalk();

  Collect("key");
  // The way inside leads through the gates, so the padlock is opened before the third feeding.
  Open("to_gates");
  Use("key", Where("padlock_target"));
  SkipTalk();
  Touch("gates/close_button");
  Wait(0.6);
  Go("to_stairs");
  SkipTalk();
  Use("feed", Where("duck_inside_target"));
  SkipTalk();
  EXPECT_EQ(bag->Count(), 0);
  // The last handful leaves nothing to carry, so the bag's node is switched off rather than shown
  // empty.
  EXPECT_FALSE(bag->node->IsActive());
  EXPECT_TRUE(Shows("duck_beam"));
  EXPECT_TRUE(Shows("rung_0"));
  EXPECT_TRUE(Shows("feather"));
}

TEST_F(TowerTest, AfterARestartTheBagComesBackWithTheHandfulsThatTheFindsLeft) {
  // The slipper was found: the duck has eaten twice and waits inside.
  PlayInside({"slipper", "goggles"});
  EXPECT_TRUE(Shows("duck_inside"));
  EXPECT_FALSE(Shows("rung_0"));
  Go("stairs/exit_button");
  Collect("feed");
  const auto bag = Find<DuckControl>("feed_carried");
  // Three handfuls less the two already eaten leave one, although in this play the bag has only
  // just been collected.
  EXPECT_EQ(bag->Count(), 1);
  EXPECT_TRUE(Looks(bag, "feed_1_icon"));
  Go("to_stairs");
  SkipTalk();
  Use("feed", Where("duck_inside_target"));
  EXPECT_TRUE(Shows("feather"));
}

TEST_F(TowerTest, AFindUpstairsLeavesTheWholeWayUpAfterARestart) {
  // The goggles and the oil can are left out of the finds on purpose: what was solved on the way
  // must be done, yet these two must still be there to take.
  PlayInside({"logbook", "star_pin", "feather"});
  EXPECT_TRUE(Find<LadderControl>("ladder")->IsCompleted());
  for (const char* part : {"ladder_part_0", "ladder_part_1", "ladder_part_2", "to_room", "crate_open", "bucket_down"}) {
    EXPECT_TRUE(Shows(part)) << part;
  }
  for (const char* gone : {"rung_0", "rung_1", "rung_2", "duck_inside", "feather", "key", "feed"}) {
    EXPECT_FALSE(Shows(gone)) << gone;
  }
  EXPECT_TRUE(Shows("goggles")) << "the crate's own find is still there";
  EXPECT_TRUE(Shows("oil_can"));
  Go("to_room");
  SkipTalk();
  EXPECT_FALSE(Shows("to_safe")) << "the safe's find is taken";
  EXPECT_FALSE(Shows("to_stars"));
  EXPECT_TRUE(Shows("plaque_marks"));
  EXPECT_TRUE(Shows("board_lit"));
}

TEST_F(TowerTest, TheTelescopeWaitsForTheClue) {
  PlayUpstairs();
  Collect("telescope");
  Use("telescope", Where("window_target"));
  // The telescope is refused with a remark while other finds are missing. The next test passes
  // those finds and the same move is accepted.
  EXPECT_NE(Remark().find("First the rest"), std::string::npos);
  EXPECT_FALSE(Shows("telescope_view"));
}

TEST_F(TowerTest, TheBalloonInTheTelescopeEndsTheLocationWhenItsViewIsClosed) {
  PlayInside({"horseshoe", "bell", "lantern", "slipper", "goggles", "oil_can", "feather", "headphones", "logbook",
              "star_pin"});
  Go("to_room");
  // Lines of talk may start some time after the room is entered, so they are tapped away over four
  // seconds before the telescope is taken.
  for (int turn = 0; turn < 4; ++turn) {
    Wait(1);
    SkipTalk();
  }
  Collect("telescope");
  Use("telescope", Where("window_target"));
  EXPECT_TRUE(Shows("telescope_view"));
  EXPECT_NE(Remark().find("balloon"), std::string::npos);
  EXPECT_FALSE(isEnded);
  Touch("telescope_view/close_button");
  // Closing the view is followed by talk, which has to be tapped away for the location to end, so
  // the condition does that itself each time it is asked.
  EXPECT_TRUE(WaitUntil([this] {
    SkipTalk();
    return isEnded;
  }));
}

}  // namespace
}  // namespace test
