/*
 * Tests the dialogs that sell a single product: the one-time offer, the removal of advertisements
 * and the special offer. The fixture boots in its constructor with a store that approves purchases
 * without asking, so a touch on buy completes one. The helpers open a dialog and wait until it has
 * settled, and two of them pass a callback that counts closings. A dialog must close for its own
 * product and stay for others.
 */
#include "engine/text/locale.h"
#include "game/market/special_offer_dialog.h"
#include "market_stage.h"

namespace test {
namespace {

class OffersTest : public MarketStage {
 public:
  OffersTest() { BootWith("store: {purchase: Approve}"); }

  void ShowOneTimeOffer() {
    // The second product is there for comparison: its price of $5.99 is shown as the usual one
    // beside the $2.99 of the offer.
    DialogsManager::ShowOneTimeOfferDialog(MarketName::Coin_OneTimeOffer500, MarketName::Coin_5, CountClosing());
    Wait(1.5);
  }
  void ShowRemoveAds() {
    DialogsManager::ShowRemoveAdsDialog(CountClosing());
    Wait(1.5);
  }
  void ShowSpecialOffer() {
    Load("Special: {use: SpecialOfferDialog}")->Get<SpecialOfferDialog>()->Show();
    Prefs::SetString(SpecialOffersSystem::OFFER_TYPE_KEY, "SPECIAL_OFFER_25");
    SpecialOffersSystem::shared->ActivateListeners();
    Wait(1);
  }
  DialogsManager::DialogCallback<DialogOnWire> CountClosing() {
    // The callback is given its owner along with the function. Tests expect a count of 1, so a
    // second report of the same closing would show.
    return {this, [this](auto) { ++closings; }};
  }

  /// A product that the table lacks, and one that the dialog does not sell.
  void ExpectOtherPurchasesLeaveOpen(const std::string& dialog) {
    // An unknown product must change neither the purse nor the reported revenue.
    BuyElsewhere("withdrawn_pack");
    EXPECT_EQ(StoredCoins(), 100);
    EXPECT_EQ(Reported("af_purchase", "af_revenue"), Texts{});
    // This grants 50 coins, so tests that call this helper go on from 150, not 100.
    BuyElsewhere("coins_50");
    CollectCoins();
    EXPECT_TRUE(CanTouch(dialog + "/buy"));
  }

  int closings = 0;
};

TEST_F(OffersTest, TheOneTimeOfferAsksOnceBeforeItCloses) {
  ShowOneTimeOffer();
  Touch("OneTimeOfferDialog/close");
  Wait(1);
  // This tap comes too early to count as the answer: the question is still up two seconds later,
  // and it takes a further touch to close the dialog.
  Tap("OneTimeOfferDialog/close");
  Wait(2);
  EXPECT_TRUE(CanTouch("are_you_sure"));

  Touch("OneTimeOfferDialog/close");
  EXPECT_TRUE(Closes("OneTimeOfferDialog"));
  EXPECT_EQ(closings, 1);
  EXPECT_EQ(StoredCoins(), 100);
}

TEST_F(OffersTest, BuyingTheOneTimeOfferClosesItAndPaysOnce) {
  ShowOneTimeOffer();
  EXPECT_EQ(TextOf("OneTimeOfferDialog/amount"), "x500");
  EXPECT_EQ(TextOf("OneTimeOfferDialog/buy/label"), "$2.99");
  EXPECT_EQ(TextOf("OneTimeOfferDialog/usual_price"), "$5.99");
  ExpectOtherPurchasesLeaveOpen("OneTimeOfferDialog");

  Touch("OneTimeOfferDialog/buy");
  EXPECT_TRUE(Closes("OneTimeOfferDialog"));
  CollectCoins();
  EXPECT_EQ(closings, 1);
  // 100 at the start, 50 from the other purchase and 500 from the offer.
  EXPECT_EQ(StoredCoins(), 650);
  EXPECT_EQ(Service<ResourceManager>().GetResourceCountForUI(), 650);
  EXPECT_EQ(Reported("dialog_action", "action"), (Texts{"Show", "BuyClicked"}));
  EXPECT_EQ(Reported("dialog_action", "dialog_name"), Texts(2, "OTO_Coin_OneTimeOffer500"));
}

TEST_F(OffersTest, OnlyItsOwnProductClosesTheRemoveAdsOffer) {
  ShowRemoveAds();
  ExpectOtherPurchasesLeaveOpen("RemoveAdsDialog");
  Touch("RemoveAdsDialog/buy");
  EXPECT_TRUE(Closes("RemoveAdsDialog"));
  EXPECT_EQ(closings, 1);
  EXPECT_TRUE(DataLocalSaver::IsAdsRemoved());
}

TEST_F(OffersTest, BuyingASpecialOfferEndsIt) {
  ShowSpecialOffer();
  EXPECT_EQ(TextOf("Special/amount"), "300 coins");
  ExpectOtherPurchasesLeaveOpen("Special");
  Touch("Special/buy");
  EXPECT_TRUE(Closes("Special"));
  // 150 plus the 300 of the offer. The saved balance has them already, without the coins being
  // collected first.
  EXPECT_EQ(StoredCoins(), 450);
  EXPECT_EQ(Prefs::GetInt(SpecialOffersSystem::IS_OFFER_PURCHASED_KEY), 1);
  EXPECT_FALSE(Prefs::HasKey(SpecialOffersSystem::OFFER_TYPE_KEY));
}

TEST_F(OffersTest, EveryTextFitsInEveryLanguage) {
  // All four dialogs are open together, so each language needs to be selected once.
  DialogsManager::ShowMarketDialog();
  ShowOneTimeOffer();
  ShowRemoveAds();
  ShowSpecialOffer();
  for (const LocaleInfo& locale : Locale::Available()) {
    Locale::Select(locale.code);
    // Gives the labels time to take up the new language before they are measured.
    Step(2);
    for (const char* dialog : {"MarketDialog", "OneTimeOfferDialog", "RemoveAdsDialog", "Special"}) {
      for (const Ref<Label>& label : Find(dialog)->GetAllInChildren<Label>()) {
        EXPECT_FALSE(label->Overflows()) << label->Text();
      }
    }
  }
}

}  // namespace
}  // namespace test
