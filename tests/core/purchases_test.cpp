/*
 * Checks buying and restoring products against a test store, from the purchase sheet to the coins
 * granted. The fixture is itself the purchase listener: it writes down what it is told and adds
 * the coins, so tests can compare both the messages and the balance. Restarting and opening the
 * shop again stands for the next launch, and the last test does so after failing the storage at
 * each possible step of a purchase.
 */
#include "support/core_stage.h"

namespace test {
namespace {

using Heard = std::vector<std::string>;
using platform::MemoryStorage;

/// Listens, and grants coins, as the game does.
class PurchasesTest : public CoreStage, public IIAPListener {
 protected:
  static Purchaser& Shop() { return Service<Purchaser>(); }
  static int Coins() { return Service<ResourceManager>().GetResourceCount(); }

  void OpenShop() {
    Shop().RegisterListener(this);
    // Time for the store to open, as registering alone is answered with "not ready".
    Wait(1);
  }
  void Reopen() {
    Restart();
    OpenShop();
  }
  /// What the listener hears of it.
  Heard Buy(const std::string& id, const char* button = nullptr) {
    heard.clear();
    Shop().BuyProduct(id);
    // The sheet needs a moment to appear before its button can be tapped. Without a button nothing
    // is tapped, so a sheet that waits for an answer stays open for the next call.
    Step(2);
    if (button) Tap(button);
    Wait(1);
    return heard;
  }
  Heard Restore() {
    heard.clear();
    Shop().RestorePurchases({this, [this](bool success) { heard.push_back(success ? "restored" : "not restored"); }});
    Wait(1);
    return heard;
  }

  void OnIAPInitialized(bool isSuccess) override { heard.push_back(isSuccess ? "ready" : "not ready"); }
  void OnProductPurchased(const IAPData* row) override {
    heard.push_back("bought " + row->ID());
    Service<ResourceManager>().AddResource(row->value);
  }
  void OnPurchaseFailed(const std::string& id, const std::string& reason) override {
    heard.push_back(id + " " + reason);
  }

  Heard heard;
};

TEST_F(PurchasesTest, TheStoreOpensWithTheProductsThatHaveAnId) {
  EXPECT_FALSE(Shop().GetProductByID("coins_50"));
  OpenShop();
  Shop().RegisterListener(this);
  // The first registration is answered at once with "not ready", then comes "ready" when the store
  // opens. The second registration hears the current state straight away.
  EXPECT_EQ(heard, (Heard{"not ready", "ready", "ready"}));
  EXPECT_FALSE(Shop().GetProductByID(Shop().GetDataByType(MarketName::SHOW_AD)->ID()));
  EXPECT_EQ(Shop().GetPriceForID("coins_50"), "$0.99");
  EXPECT_EQ(Shop().GetPriceForID("unicorn"), "...");
  EXPECT_EQ(ReadRecord<IAPData>(ParseYaml("Coin_6", "scene")).value, 1000);

  EXPECT_EQ(Buy("unicorn"), Heard{});
  EXPECT_EQ(Buy("coins_50", "confirm_purchase"), Heard{"bought coins_50"}) << "registered twice, told once";
}

TEST_F(PurchasesTest, EachOutcomeReachesTheListener) {
  OpenShop();
  EXPECT_EQ(Buy("remove_ads", "cancel_purchase"), Heard{"remove_ads UserCancelled"});
  // Left unanswered on purpose. The next purchase is refused while this one is pending, and the
  // confirm tap lands on the sheet still open, so it is remove_ads that gets bought.
  EXPECT_EQ(Buy("remove_ads"), Heard{});
  EXPECT_EQ(Buy("coins_50", "confirm_purchase"), (Heard{"coins_50 ExistingPurchasePending", "bought remove_ads"}));
  EXPECT_FALSE(World::Find("TestPurchaseSheet"));
  EXPECT_EQ(Buy("remove_ads"), Heard{"remove_ads AlreadyOwned"});
  Settings::Override("store: {purchase: Decline}");
  EXPECT_EQ(Buy("coins_50"), Heard{"coins_50 PaymentDeclined"});
  Shop().RemoveListener(this);
  EXPECT_EQ(Buy("coins_50"), Heard{});
}

TEST_F(PurchasesTest, AStoreThatIsDownSellsAndRestoresNothing) {
  Settings::Override("store: {available: false, purchase: Approve}");
  OpenShop();
  // Heard once on registering and once when opening fails.
  EXPECT_EQ(heard, (Heard{"not ready", "not ready"}));
  EXPECT_EQ(Buy("coins_50"), Heard{});
  EXPECT_EQ(Restore(), Heard{});
}

TEST_F(PurchasesTest, ARestoreBringsBackWhatWasBoughtToKeepButNoCoins) {
  Settings::Override("store: {purchase: Approve}");
  OpenShop();
  Buy("coins_50");
  Buy("remove_ads");
  Reopen();
  // The product is reported before the restore as a whole. Coins are used up when bought, so they
  // do not come back.
  EXPECT_EQ(Restore(), (Heard{"bought remove_ads", "restored"}));

  Settings::Override("store: {restores: false}");
  EXPECT_EQ(Restore(), Heard{"not restored"});
  EXPECT_EQ(TakeErrors(), std::vector<std::string>{"Restore failed!"});
}

TEST_F(PurchasesTest, APaymentMadeBetweenTwoScenesReachesTheNext) {
  Settings::Override("store: {purchase: Approve}");
  const auto first = std::make_unique<Purchaser>();
  first->Construct(LoadProductTable(), Service<Store>());
  Wait(1);
  first->BuyProduct("coins_50");
  // Ends the first purchaser with no frame in between, so the payment finds nobody to report to
  // and must wait for the next one. The store is already open by then, which is why no "not ready"
  // is heard.
  first->EndLife();
  Wait(1);
  OpenShop();
  EXPECT_EQ(heard, (Heard{"ready", "bought coins_50"}));
}

// Fails every storage step from a given one on, cuts the power, starts again and compares the
// receipt with the coins, for both ways of treating unsynced names.
TEST_F(PurchasesTest, WhereverThePowerIsCutPaidCoinsAreGrantedExactlyOnce) {
  using enum MemoryStorage::UnsyncedNames;
  machine.settings = "store: {purchase: Approve}";
  const int start = Coins();
  for (const auto names : {Lost, Kept}) {
    bool ranThrough = false;
    for (int goodSteps = 0; !ranThrough; ++goodSteps) {
      SCOPED_TRACE(fmt::format("names {}, step {}", int(names), goodSteps));
      machine.storage = {};
      Reopen();
      // Only the steps of the purchase itself are to be counted, not those of starting up.
      machine.storage.steps = 0;
      machine.storage.Fail(goodSteps, MemoryStorage::kForever);
      Buy("coins_50");
      // True once the purchase needed no more steps than were allowed. If it takes 5, the runs
      // with 0 to 4 good steps are cut short and the one with 5 ends the loop.
      ranThrough = machine.storage.steps <= goodSteps;
      TakeErrors();
      machine.storage.CutPower(names);

      // The second start would reveal coins granted twice. A purchase that ran through must be
      // paid; one cut short may go either way, as long as receipt and coins agree.
      for (int starts = 0; starts < 2; ++starts) {
        Reopen();
        const bool paid = Shop().GetProductByID("coins_50")->hasReceipt;
        EXPECT_TRUE(paid || !ranThrough);
        EXPECT_EQ(Coins(), paid ? start + 50 : start);
      }
      EXPECT_TRUE(Json::Salvage(machine.storage.Read("store.json").value_or(""))["unfinished"].Members().empty());
    }
  }
}

}  // namespace
}  // namespace test
