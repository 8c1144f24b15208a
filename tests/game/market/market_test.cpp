/*
 * Follows the market dialog through videos, cooldown, purchases and special offers, on a game that
 * starts with 100 coins. Results are read in three places: the dialog itself, the saved balance,
 * and the event file, which keeps its lines across reboots. Coins that are held up have to be
 * collected before the top bar is compared.
 */
#include "game/market/market.h"

#include "game/ads/rewarded_time_manager.h"
#include "market_stage.h"

namespace test {
namespace {

constexpr const char* kMinuteOfCooldown = "analytics: {remote_values: [REWARDED_AD_DELAY=60]}";

class MarketTest : public MarketStage {
 public:
  void Open() {
    DialogsManager::ShowMarketDialog();
    Require(WaitUntil([] { return CanTouch("MarketDialog/close"); }), "The market does not open");
  }
  // An available video is drawn with the default material; during a cooldown the picture carries
  // another one.
  static bool LooksAvailable() { return Find<Image>("MarketDialog/free_coins")->material == Material(); }
  void FinishVideo() {
    // Closing the video before the reward is earned pays nothing, so the wait has to come first.
    Require(WaitUntil([] { return IsShown("ad_reward_earned"); }), "The video never pays");
    Touch("close_ad");
  }
  // The greyed button still takes a touch, but answers with a dialog instead of a video.
  void ExpectNoVideo() {
    EXPECT_FALSE(LooksAvailable());
    Touch("MarketDialog/free_coins");
    Touch("NoRewardedAvailableDialog/ok");
    EXPECT_TRUE(Closes("NoRewardedAvailableDialog"));
  }
  void ExpectCoins(int coins) {
    // The market must close by itself after a purchase or reward, so this also fails if it stays
    // open.
    EXPECT_TRUE(Closes("MarketDialog"));
    EXPECT_EQ(TextOf("top_bar/coin_count"), std::to_string(coins));
    EXPECT_EQ(StoredCoins(), coins);
  }
};

TEST_F(MarketTest, APlayerEarnsWaitsBuysAndRemovesAdvertisements) {
  BootWith(kMinuteOfCooldown);
  Play(LocName::School);
  Touch("open_market");
  Touch("MarketDialog/free_coins");
  FinishVideo();
  CollectCoins();
  ExpectCoins(130);

  Touch("open_market");
  ASSERT_TRUE(WaitUntil([] { return IsShown("MarketDialog/timer_bg"); }));
  ExpectNoVideo();

  // Quitting first gives the game its orderly end, since Reboot goes by what is on the disk. The
  // clock then moves on by 10 to stand for time spent away.
  engine->Quit();
  machine.unixTime += 10;
  Reboot();
  Play(LocName::School);
  Touch("open_market");
  ASSERT_TRUE(WaitUntil([] { return IsShown("MarketDialog/timer_bg"); }));
  ExpectNoVideo();
  // The cooldown of 60 began before the restart and must go on from there; with the time already
  // passed, the rest fits into 45.
  EXPECT_TRUE(WaitUntil(LooksAvailable, 45));
  EXPECT_FALSE(IsShown("MarketDialog/timer_bg"));

  Touch("buy_coins_5");
  Touch("cancel_purchase");
  Wait(1);
  EXPECT_EQ(StoredCoins(), 130);
  Touch("buy_coins_2");
  Touch("confirm_purchase");
  CollectCoins();
  // 130 plus the 120 of the second pack. The cancelled purchase before it added nothing.
  ExpectCoins(250);

  Touch("open_market");
  Touch("buy_remove_ads");
  Touch("confirm_purchase");
  ExpectCoins(250);

  // This time there is no orderly quit, so the purchases must already be on the disk.
  Reboot();
  Play(LocName::School);
  Touch("open_market");
  ASSERT_TRUE(WaitUntil([] { return CanTouch("buy_coins_1"); }));
  EXPECT_FALSE(IsShown("buy_remove_ads"));
  Touch("MarketDialog/close");
  ExpectCoins(250);
  EXPECT_TRUE(DataLocalSaver::IsAdsRemoved());
  // Coins bought are reported with the location's number and the amount. Removing advertisements
  // adds no such event, but does appear among the af_purchase ones.
  EXPECT_EQ(Reported("purchase", "loc_value"), Texts{fmt::format("{}_120", static_cast<int>(LocName::School))});
  EXPECT_EQ(Reported("af_purchase", "af_content_type"), (Texts{"Coins", "RemoveAds"}));
  EXPECT_EQ(Reported("af_purchase", "af_revenue"), (Texts{"1.99", "2.99"}));
}

TEST_F(MarketTest, AVideoPaysWhenWatchedThroughEvenIfTheMarketIsGone) {
  BootWith(kMinuteOfCooldown);
  Open();
  Touch("MarketDialog/free_coins");
  Touch("close_ad");
  Wait(8);
  EXPECT_EQ(StoredCoins(), 100);

  // The video cut short has not started the cooldown, so another can be watched at once.
  Touch("MarketDialog/free_coins");
  // A purchase from outside closes the market under the running video. The reward must still
  // arrive, and the cooldown must start without the dialog.
  BuyElsewhere("remove_ads");
  Step(2);
  ASSERT_FALSE(World::Find("MarketDialog"));
  FinishVideo();
  CollectCoins();
  EXPECT_EQ(StoredCoins(), 130);
  EXPECT_EQ(Service<ResourceManager>().GetResourceCountForUI(), 130);
  EXPECT_FALSE(RewardedTimeManager::shared->CanUseRewarded());
}

TEST_F(MarketTest, ItComesAliveAsSlowServicesAnswer) {
  BootWith("{store: {delay: 6}, ads: {delay: 6}}");
  Open();
  EXPECT_EQ(TextOf("buy_coins_1/label"), "...");
  EXPECT_FALSE(Find<Button>("buy_coins_1")->IsInteractable());
  ExpectNoVideo();

  // The dialog stays open all along and has to pick up prices and video by itself.
  Wait(15);
  EXPECT_EQ(TextOf("buy_coins_1/label"), "$0.99");
  EXPECT_TRUE(Find<Button>("buy_coins_1")->IsInteractable());
  EXPECT_TRUE(LooksAvailable());
}

TEST_F(MarketTest, ASpecialOfferHasARowWhileItLasts) {
  BootWith("");
  Open();
  EXPECT_FALSE(IsShown("special_offer_row"));

  SpecialOffersSystem& offers = *SpecialOffersSystem::shared;
  Prefs::SetString(SpecialOffersSystem::OFFER_TYPE_KEY, "special_offer_25");
  offers.ActivateListeners();
  // A timer of 3 shows 2 after a second and a half. Pausing must save that value, and two more
  // seconds use it up, which removes both the row and the stored offer.
  offers.StartRoutine(offers.TimerTicking(3));
  Wait(1.5);
  EXPECT_TRUE(CanTouch("buy_special_offer"));
  EXPECT_EQ(TextOf("special_offer_row/time_left"), "00:00:02");
  EXPECT_EQ(TextOf("special_offer_row/usual_price"), "$3.98");

  engine->SetPaused(true);
  EXPECT_EQ(Prefs::GetInt(SpecialOffersSystem::TIME_LEFT_KEY), 2);
  engine->SetPaused(false);

  Wait(2);
  EXPECT_FALSE(IsShown("special_offer_row"));
  EXPECT_FALSE(Prefs::HasKey(SpecialOffersSystem::OFFER_TYPE_KEY));
}

}  // namespace
}  // namespace test
