/*
 * Tests the frame round a mini game: its hint, restart and skip buttons, the win that reveals a
 * prize, and the market that opens when coins run short. Tests set the coins, walk to the puzzle
 * and press the real buttons, while the lever serves as the puzzle's winning move. Much of it
 * concerns what can be touched in between, since a skip, a win and a purchase each block some
 * controls until they are done.
 */
#include "location/mini_game/mini_game.h"

#include "location/frame/trial.h"

namespace test {
namespace {

class Frame : public Trial {
 public:
  void Open(int coins, const std::string& changes = "") {
    // The coins are stored before the scene is loaded, so that the puzzle opens with this balance.
    // The puzzle has to be on screen before the steps at the end, which let its interface settle.
    Prefs::SetInt(FakeSaver::kCoinsKey, coins);
    Play(Load(Variant(changes)));
    Go("to_study");
    Touch("to_puzzle");
    game = Find<MiniGame>("puzzle");
    market = Find<MiniGameMarketPanel>("market_panel");
    Step(2);
  }
  static int Coins() { return Service<ResourceManager>().GetResourceCount(); }
  static int SkipPrice() { return Service<GameConfig>().coinsResourceForSkip; }

  Ref<MiniGame> game;
  Ref<MiniGameMarketPanel> market;
};

TEST_F(Frame, AHintIsOfferedAndChargedOnlyWhileAPuzzleGivesOne) {
  Open(100);
  EXPECT_FALSE(IsShown("hint_button") || IsShown("restart_button"));
  // Called directly because the button is hidden. With nobody listening for hints, no coin may be
  // taken.
  game->UI()->hintClicked();
  EXPECT_EQ(Coins(), 100);

  int hints = 0;
  game->UI()->OnHintClicked.Add(this, [&] { ++hints; });
  // Answers true from the first hint on, so the second touch repeats the hint without a charge:
  // two hints, one price, one event.
  game->UI()->IsHintUsed = {this, [&] { return hints > 0; }};
  game->UI()->OnRestartClicked.Add(this, [] {});
  Step();
  for (const char* button : {"hint_button", "hint_button", "restart_button"}) Touch(button);
  EXPECT_EQ(hints, 2);
  EXPECT_EQ(Coins(), 100 - Service<GameConfig>().coinsResourceForMiniGameHint);
  EXPECT_EQ(analytics.events, (Texts{"mini_game_hint School puzzle", "mini_game_restart School puzzle"}));
}

TEST_F(Frame, ASkipTakesTheLastCoinAndBlocksEveryTouchUntilThePuzzleIsDone) {
  // The balance equals the price, the smallest that still pays. The skip event turns interaction
  // off and nothing in the scene turns it on again, so the block lasts until the test lifts it.
  Open(SkipPrice(), "puzzle: {MiniGameUI: {OnSkipClickedEvent: MiniGame.EnableMiniGameInteraction(false)}}");
  Touch("skip_button");
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(analytics.events, Texts{"mini_game_skip School puzzle"});
  Wait(3);
  EXPECT_FALSE(IsShown("skip_button"));
  for (const char* name : {"lever", "puzzle/close_button", "switch_button", "dalvo_side/backpack_button"}) {
    EXPECT_FALSE(CanTouch(name)) << name;
  }
  game->EnableMiniGameInteraction(true);
  Step(2);
  EXPECT_TRUE(CanTouch("lever") && CanTouch("dalvo_side/backpack_button"));
  // The skip has not won yet, so the player may not leave it.
  EXPECT_FALSE(CanTouch("puzzle/close_button"));
  // The lever brings the win that the skip was waiting for, and with it the way out.
  Touch("lever");
  Wait(1.5);
  EXPECT_TRUE(CanTouch("puzzle/close_button"));
}

TEST_F(Frame, APaidSkipHoldsThePlayerInUntilItsWinHowEverLongAndWithTheFieldOn) {
  Open(100,
       "puzzle: {TimerUtility: {time: 25, OnComplete: MiniGame.PlayMiniGameWinAnimation},"
       " MiniGameUI: {OnSkipClickedEvent: TimerUtility.StartTimer}}");
  const auto back = Find<SpriteRenderer>("puzzle/close_button");
  const Color shown = back->color;
  game->EnableCloseGameBlocker(true);
  Touch("skip_button");
  // The game ends its own blocking before its replay is over.
  game->EnableCloseGameBlocker(false);
  // The skip starts a timer of 25 seconds that ends in the win. At 23 the field is live again, but
  // the paid skip still keeps the exit shut and the side switcher idle.
  Wait(23);
  EXPECT_TRUE(CanTouch("lever"));
  EXPECT_FALSE(CanTouch("puzzle/close_button"));
  EXPECT_NE(back->color, shown) << "it looks as if it could be used";
  Touch("switch_button");
  Wait(1);
  EXPECT_FALSE(loc->sublocsController->switcher->IsAnimating());
  EXPECT_TRUE(IsShown("puzzle") && IsShown("dalvo_side"));

  // The win starts at 25 seconds and its animation needs about 1.2 more. This wait reaches about
  // 27.3, counting the second spent on the switcher.
  Wait(2 + 1.3);
  EXPECT_TRUE(IsShown("medal"));
  EXPECT_EQ(back->color, shown);
  Touch("puzzle/close_button");
  Step();
  EXPECT_FALSE(IsShown("puzzle"));
}

TEST_F(Frame, AWinHidesTheSkipButtonAndRevealsThePrizeWithAnyAnimationOrNone) {
  // Each entry pairs a change to the scene with the seconds until the win's callback; without an
  // animation it is due at once.
  const std::pair<const char*, double> kinds[] = {
      {"", 1.2},
      {"puzzle: {MiniGameWinAnimationController: {AnimationToPlay: none}}", 0},
      {"win_animation: {MiniGameShineDistributionAnimation: {srs: lever}}", 2},
      {"win_animation: {MiniGameFadeAnimation: {FadeAction: lever}}, lever: {ItemsFadeAction: {}}", 1},
      {"win_animation: {MiniGameFadeActionUtility: {}, FadeActionUtility: {ObjectToFade: lever, duration: 0.5}}", 0.5},
  };
  for (const auto& [changes, seconds] : kinds) {
    SCOPED_TRACE(changes);
    Open(100, changes);
    const double start = Time::Now();
    std::optional<double> end;
    game->PlayMiniGameWinAnimation({this, [&] { end = Time::Now(), Find("medal")->SetActive(true); }}, true);
    EXPECT_FALSE(IsShown("skip_button") || CanTouch("lever") || CanTouch("puzzle/close_button"));
    Wait(2.5);
    // If the callback never came, the -1 puts the difference far outside the tolerance, so a lost
    // callback fails here too.
    EXPECT_NEAR(end.value_or(-1) - start, seconds, 0.06);
    EXPECT_TRUE(CanTouch("medal") && CanTouch("puzzle/close_button"));
    ReleaseLocation();
  }
}

TEST_F(Frame, AWinPlaysOnceHoweverOftenThePuzzleAsksForIt) {
  Open(100);
  int finishes = 0, callbacks = 0;
  Find<MiniGameWinAnimation>("win_animation")->OnAnimationFinished.Add(this, [&] { ++finishes; });
  const Action count{this, [&] { ++callbacks; }};
  Touch("lever");
  Wait(1);
  // The lever's win is still running at this point, and the next request comes after it has ended.
  // Neither may start another animation, and their callbacks are dropped, which is why the count
  // stays at zero.
  game->PlayMiniGameWinAnimation(count, true);
  Wait(2);
  game->PlayMiniGameWinAnimation(count, false);
  Wait(2);
  EXPECT_EQ(finishes, 1);
  EXPECT_EQ(callbacks, 0);
  EXPECT_FALSE(CanTouch("lever"));
  EXPECT_TRUE(IsShown("medal"));
}

TEST_F(Frame, ShortOfCoinsTheMarketOpensAndAnAdvertisementPays) {
  ads.ready = false;
  Open(SkipPrice() - 1);
  Touch("skip_button");
  EXPECT_TRUE(market->IsPanelShown());
  EXPECT_FALSE(CanTouch("free_coins") || CanTouch("lever"));
  // A second touch on the skip button closes the market again and costs nothing.
  Touch("skip_button");
  EXPECT_FALSE(market->IsPanelShown());
  EXPECT_EQ(Coins(), SkipPrice() - 1);

  Touch("skip_button");
  ads.ready = true;
  ads.OnRewardedAdLoaded.Invoke();
  Touch("free_coins");
  Step(2);
  const int reward = Service<GameConfig>().coinsCountForRewarded;
  // The reward is added and kept: having enough coins now does not buy the skip that was asked for
  // before.
  EXPECT_EQ(Coins(), SkipPrice() - 1 + reward);
  EXPECT_EQ(coinEffect.amounts, std::vector{reward});
  EXPECT_FALSE(market->IsPanelShown());
}

TEST_F(Frame, AnAdvertisementPaysEvenWhenThePanelIsGone) {
  Open(0);
  Touch("skip_button");
  market->FreeResourceClicked();
  market->node->Destroy();
  // Carries out the destruction at once, so that the panel is gone before the reward arrives in
  // the steps below. The coins must come without it.
  World::Get().DestroyDoomed();
  ASSERT_FALSE(market);
  Step(2);
  EXPECT_EQ(Coins(), Service<GameConfig>().coinsCountForRewarded);
}

TEST_F(Frame, ThePacksWaitForTheStoreButNeverForGood) {
  Settings::Override("store: {purchase: Decline}");
  Open(0);
  Touch("skip_button");
  Touch("small_pack");
  // While one purchase is pending the other offers are locked; the declined answer must open them
  // again, even if it arrives with the panel closed.
  EXPECT_FALSE(CanTouch("large_pack") || CanTouch("free_coins"));
  Wait(1);
  EXPECT_TRUE(WasLogged("OnPurchaseFailed for id: "));

  // This answer comes while the panel is closed.
  Touch("large_pack");
  Touch("market_close");
  Wait(1);
  Touch("skip_button");
  EXPECT_TRUE(CanTouch("small_pack"));

  const auto& purchaser = Service<Purchaser>();
  const IAPData* pack = purchaser.GetDataByType(MarketName::Coin_1);
  // Makes the store refuse the pack at the start, so no answer will follow. The processing flag
  // must not stay set, or the panel would remain locked.
  const_cast<Product*>(purchaser.GetProductByID(pack->ID()))->availableToPurchase = false;
  Touch("small_pack");
  EXPECT_FALSE(market->IsPurchaseProcessing);

  market->OnProductPurchased(pack);
  EXPECT_FALSE(market->IsPanelShown());
}

}  // namespace
}  // namespace test
