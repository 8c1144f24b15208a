/*
 * Plays the egg game through its own buttons and checks the eggs' timetable, the lives, the win
 * and the paid skip. The fixture's constructor leaves a test inside the countdown, with game
 * keeping the score and spawner letting the eggs go. Tests of play call WaitForPlay first; those
 * about the countdown act before it ends. Some report crashes, deliveries or a win straight to
 * game, to reach an end state without waiting for real eggs.
 */
#include "hospital_stage.h"
#include "story/07_hospital/minigame/egg_catcher_control.h"
#include "story/07_hospital/minigame/egg_move_control.h"
#include "story/07_hospital/minigame/platform_control.h"

namespace story::hospital {
namespace {

/// The egg machine, powered and opened, its opening line read: the countdown has begun.
class EggCatcherTest : public test::HospitalStage {
 public:
  EggCatcherTest() {
    // The coins are there before the location opens, so that the tests can buy a skip.
    Prefs::SetInt(test::FakeSaver::kCoinsKey, 500);
    Enter();
    Go("to_kitchen");
    SkipTalk();
    // Enabling the way in by hand spares these tests the kitchen steps that would otherwise open
    // the machine.
    Find<Collider>("to_eggs")->SetEnabled(true);
    Touch("to_eggs");
    SkipTalk();
    game = Find<EggCatcherControl>("eggs");
    spawner = Find<EggSpawner>("eggs");
  }

  void WaitForPlay() {
    ASSERT_TRUE(WaitUntil([&] { return spawner->IsStarted(); })) << "the countdown never ends";
  }
  void Reopen() {
    Touch("eggs/close_button");
    Wait(1);
    Touch("to_eggs");
    // Only two steps pass, so a caller finds a fresh countdown barely begun and no egg released
    // yet.
    Step(2);
  }
  static int Eggs() { return std::ssize(Find("rolling_eggs")->Children()); }

  Ref<EggCatcherControl> game;
  Ref<EggSpawner> spawner;
};

TEST_F(EggCatcherTest, EggsAreLetGoByTheTimetableAndFallWhereNoPlatformIsOn) {
  WaitForPlay();
  Wait(0.9);
  EXPECT_EQ(spawner->Released(), 0) << "the first egg waits a moment after the countdown";
  // The waits add up: nothing at 0.9 seconds, one egg by 1.05, two by 1.17.
  Wait(0.15);
  EXPECT_EQ(spawner->Released(), 1);
  Wait(0.12);
  EXPECT_EQ(spawner->Released(), 2);
  // Every platform starts switched off, so both eggs break on the first one, and the third need not wait.
  ASSERT_TRUE(WaitUntil([&] { return game->LivesCount() == 3; }, 6));
  Step(2);
  EXPECT_EQ(spawner->Released(), 3);
  // Five lives less two broken eggs leaves three, life_0 to life_2, so the highest numbers go out
  // first.
  EXPECT_FALSE(IsShown("life_3") || IsShown("life_4"));
  EXPECT_TRUE(IsShown("life_2"));

  Touch("button_0");
  // The second touch shows that a button selects its platform and does not toggle it: platform_0
  // has to stay on.
  Touch("button_0");
  EXPECT_TRUE(IsShown("platform_0"));
  EXPECT_FALSE(IsShown("platform_1") || IsShown("platform_2"));
  Wait(3.6);
  EXPECT_EQ(game->LivesCount(), 3) << "the first platform carries the third egg";
  EXPECT_FALSE(Find<PlatformControl>("zone_0")->HasEgg());
  ASSERT_TRUE(WaitUntil([&] { return game->LivesCount() == 2; }, 3)) << "and the second, switched off, lets it fall";
}

TEST_F(EggCatcherTest, AnEggDropsFromThePlatformsMiddleOrItsLeadingEdgeWhicheverItHasNotPassed) {
  const auto firstEgg = [] {
    const auto& eggs = Find("rolling_eggs")->Children();
    // Between eggs the list is empty, and the empty Ref lets isFalling answer false where front()
    // would be undefined.
    return eggs.empty() ? Ref<EggMoveControl>() : eggs.front()->Get<EggMoveControl>();
  };
  const auto isFalling = [&] { return firstEgg() && firstEgg()->IsFalling(); };
  const Vec2 middle = Find("platform_0")->Position();
  const float half = Find<Collider>("platform_0")->Bounds().Size().x * 0.5f;
  WaitForPlay();
  ASSERT_TRUE(WaitUntil(isFalling, 4));
  EXPECT_NEAR(firstEgg()->node->Position().x, middle.x, 0.01f) << "it had not reached the middle";

  Touch("eggs/restart_button");
  // Chosen during the countdown, so the first platform is already on when the new game's first egg
  // arrives.
  Touch("button_0");
  WaitForPlay();
  Step();
  ASSERT_TRUE(WaitUntil([&] { return firstEgg() && firstEgg()->node->Position().x > middle.x + 0.1f; }, 5));
  // Choosing the second platform switches the first off under an egg already past its middle, so
  // the egg rolls on to the far edge, half a width further, before it drops.
  Touch("button_1");
  ASSERT_TRUE(WaitUntil(isFalling, 1));
  EXPECT_NEAR(firstEgg()->node->Position().x, middle.x + half, 0.01f) << "it had passed the middle, not the edge";
}

TEST_F(EggCatcherTest, ReportsAfterTheGameHasEndedAreIgnored) {
  WaitForPlay();
  // Six reports against five lives: the sixth must not take the count below 0.
  for (int i = 0; i < 6; ++i) game->OnEggCrashed();
  EXPECT_EQ(game->LivesCount(), 0);
  EXPECT_TRUE(IsShown("game_over"));
  Step(2);
  EXPECT_EQ(Eggs(), 0) << "no egg is let go after the game is over";

  Touch("eggs/restart_button");
  EXPECT_FALSE(IsShown("game_over"));
  EXPECT_EQ(game->LivesCount(), EggCatcherControl::MAX_LIVES_COUNT);
  WaitForPlay();
  // Eleven deliveries for a game of ten: the pips and the label must both stop at 10.
  for (int i = 0; i < 11; ++i) game->OnEggDelivered();
  EXPECT_TRUE(game->IsWon());
  EXPECT_EQ(Find<EggsProgressBar>("pips")->Count(), 10);
  EXPECT_EQ(Find<Label>("egg_count")->Text(), "10");
}

TEST_F(EggCatcherTest, ASkipWhileEggsFallWinsAndTheFallingEggsCostNothing) {
  WaitForPlay();
  // The skip has to come while an egg is in the air, before it breaks, or the full count of lives
  // expected below would already be down.
  ASSERT_TRUE(WaitUntil(
      [&] {
        return std::ranges::any_of(Find("rolling_eggs")->Children(),
                                   [](const Ref<Node>& egg) { return egg->Get<EggMoveControl>()->IsFalling(); });
      },
      4));
  Touch("eggs/skip_button");
  Wait(2);
  EXPECT_TRUE(game->IsWon());
  EXPECT_EQ(game->LivesCount(), EggCatcherControl::MAX_LIVES_COUNT);
  EXPECT_EQ(Eggs(), 0);
  EXPECT_TRUE(CanTouch("golden_egg"));
}

TEST_F(EggCatcherTest, ASkipBoughtAfterAGameIsLostShowsAWonBoard) {
  WaitForPlay();
  for (int i = 0; i < 5; ++i) game->OnEggCrashed();
  ASSERT_TRUE(IsShown("game_over"));
  Touch("eggs/skip_button");
  Wait(2);
  EXPECT_TRUE(game->IsWon());
  EXPECT_FALSE(IsShown("game_over"));
  EXPECT_EQ(Find<Label>("egg_count")->Text(), "10");
  // The board is drawn as a full win, with the five lost lives and the ten pips lit, and not as
  // the lost game stood.
  for (const char* life : {"life_0", "life_1", "life_2", "life_3", "life_4"}) EXPECT_TRUE(IsShown(life)) << life;
  for (int pip = 0; pip < 10; ++pip) EXPECT_TRUE(IsShown("pip_" + std::to_string(pip))) << pip;
}

TEST_F(EggCatcherTest, ASkipDuringTheCountdownWinsAndNoGameStartsBehindIt) {
  Wait(1);
  ASSERT_TRUE(game->IsCountingDown());
  Touch("eggs/skip_button");
  EXPECT_TRUE(game->IsWon());
  // Long enough to outlast the countdown, so one left running behind the win would have started
  // the spawner by now.
  Wait(4);
  EXPECT_FALSE(spawner->IsStarted());
  EXPECT_EQ(Eggs(), 0);
  EXPECT_FALSE(IsShown("countdown"));
  EXPECT_TRUE(CanTouch("golden_egg"));
}

TEST_F(EggCatcherTest, ARestartDuringTheCountdownCountsDownOnceAfresh) {
  Wait(1.5);
  Touch("eggs/restart_button");
  // By now 3.7 seconds have passed since the first countdown was seen and 2.2 since the restart.
  // The old one would be over, while the new one ends within the next second.
  Wait(2.2);
  EXPECT_FALSE(spawner->IsStarted()) << "the first countdown was left to run";
  EXPECT_TRUE(IsShown("countdown"));
  Wait(1);
  EXPECT_TRUE(spawner->IsStarted());
}

TEST_F(EggCatcherTest, AWonGameReopenedStaysWonAndAnUnwonOneStartsAgain) {
  WaitForPlay();
  Wait(1);
  Reopen();
  EXPECT_TRUE(game->IsCountingDown());
  EXPECT_EQ(spawner->Released(), 0);
  EXPECT_EQ(Eggs(), 0);

  game->Win();
  Wait(2);
  Reopen();
  // Four seconds would see a countdown through, so a won game that began again would show up in
  // the checks below.
  Wait(4);
  EXPECT_TRUE(game->IsWon());
  EXPECT_FALSE(game->IsCountingDown() || spawner->IsStarted());
  EXPECT_TRUE(CanTouch("golden_egg"));
}

TEST_F(EggCatcherTest, TheEggsGiveAFingerTimeToReadTheBoardAndToReachEachFlap) {
  WaitForPlay();
  double idle = 0;
  // No platform is switched on, so the first life is lost to the first egg. The cap of 5 seconds
  // keeps the loop finite if no egg ever breaks.
  while (game->LivesCount() == EggCatcherControl::MAX_LIVES_COUNT && idle < 5) {
    Wait(0.05);
    idle += 0.05;
  }
  EXPECT_GE(idle, 2.8) << "the first egg reaches the first open hole too soon after the countdown";
  // Each flap is in the way of an egg for this long: its width and the egg's, at the eggs' pace.
  const float zone = Find<Collider>("zone_1")->Bounds().Size().x;
  // With a zone 1.2 wide, for example, the way is 1.8 units and the speed could be 1.5 at most,
  // since 1.8 / 1.5 = 1.2 seconds.
  EXPECT_GE((zone + 0.6f) / EggMoveControl::sSpeed, 1.2f);
}

}  // namespace
}  // namespace story::hospital
