/*
 * Tests the granting of purchases where it is easiest to break: a power cut at any storage step,
 * and a system that writes decimal commas.
 */
#include <locale>

#include "market_stage.h"

namespace test {
namespace {

using platform::MemoryStorage;
using PurchaseHandlerTest = MarketStage;

TEST_F(PurchaseHandlerTest, WhereverThePowerIsCutAPackIsGrantedExactlyOnce) {
  using enum MemoryStorage::UnsyncedNames;
  for (const auto names : {Lost, Kept}) {
    bool ranThrough = false;
    // Each round lets one more storage step succeed. If a purchase took 7 steps, rounds 0 to 6
    // would be cut short and round 7 would run through and end the loop.
    for (int goodSteps = 0; !ranThrough; ++goodSteps) {
      SCOPED_TRACE(fmt::format("names {}, step {}", static_cast<int>(names), goodSteps));
      machine.storage = {};
      Restart();
      BootWith("store: {purchase: Approve}");
      DialogsManager::ShowMarketDialog();
      Wait(1);

      // Counting starts after the boot, so that the steps of the purchase alone are numbered.
      machine.storage.steps = 0;
      machine.storage.Fail(goodSteps, MemoryStorage::kForever);
      Touch("buy_coins_5");
      Wait(1);
      ranThrough = machine.storage.steps <= goodSteps;
      TakeErrors();
      machine.storage.CutPower(names);

      // The second start would reveal a pack granted again from the same receipt.
      for (int starts = 0; starts < 2; ++starts) {
        Reboot();
        const bool isPaid = Service<Purchaser>().GetProductByID("coins_500")->hasReceipt;
        EXPECT_TRUE(isPaid || !ranThrough);
        EXPECT_EQ(StoredCoins(), isPaid ? 600 : 100);
      }
    }
  }
}

TEST_F(PurchaseHandlerTest, RevenueHasADecimalPointOnAMachineThatWritesCommas) {
  struct Comma : std::numpunct<char> {
    // A reference count of 1 keeps the locale from deleting the static facet.
    Comma() : numpunct(1) {}
    char do_decimal_point() const override { return ','; }
  };
  static Comma comma;
  BootWith("");
  const std::locale former = std::locale::global(std::locale(std::locale(), &comma));
  BuyElsewhere("coins_500");
  // Restored before the check, so the comma is in force during the purchase alone.
  std::locale::global(former);
  EXPECT_EQ(Reported("af_purchase", "af_revenue"), Texts{"5.99"});
}

}  // namespace
}  // namespace test
