/*
 * Checks how the coin balance, the amount shown and the stored value move apart and come together
 * again.
 */
#include <climits>

#include "support/core_stage.h"

namespace test {
namespace {

class CoinsTest : public CoreStage {
 protected:
  static ResourceManager& Coins() { return Service<ResourceManager>(); }
  /// Real, shown, stored.
  static std::array<int, 3> Counts() {
    return {Coins().GetResourceCount(), Coins().GetResourceCountForUI(), Prefs::GetInt(FakeSaver::kCoinsKey, -1)};
  }
};

TEST_F(CoinsTest, TheCounterLagsBehindEarningsAndCatchesUpOnASpend) {
  Service<GameConfig>().defaultCoinsCount = 50;
  std::vector<int> events;
  Coins().OnResourceCountChanged.Add(this, [&](int amount, ResourceType) { events.push_back(amount); });
  // The -1 means that nothing is stored yet: the default balance is not written just by being
  // read.
  EXPECT_EQ(Counts(), (std::array{50, 50, -1}));

  Coins().AddResource(100);
  EXPECT_EQ(Counts(), (std::array{150, 50, 150}));
  Coins().SetResourceForUI(120);
  Coins().AddResourceForManager(5);
  EXPECT_EQ(Counts(), (std::array{150, 125, 150}));
  Coins().UseResource(130);
  // A spend brings the shown 125 straight to the real 150 - 130.
  EXPECT_EQ(Counts(), (std::array{20, 20, 20}));
  EXPECT_TRUE(Coins().HasEnoughResource(20));
  EXPECT_FALSE(Coins().HasEnoughResource(21));
  Coins().UseResource(30);
  // Setting the shown amount reports the new value, 120, the others a difference; AddResource(100)
  // reports nothing. Spending 30 out of 20 is still reported in full.
  EXPECT_EQ(events, (std::vector{120, 5, -130, -30}));

  Step();
  Restart();
  EXPECT_EQ(Counts(), (std::array{0, 0, 0}));
}

TEST_F(CoinsTest, TheBalanceNeitherOverflowsNorLoadsAsADebt) {
  Prefs::SetInt(FakeSaver::kCoinsKey, -40);
  EXPECT_EQ(Coins().GetResourceCount(), 0);
  for (int i = 0; i < 2; ++i) {
    // The second round would pass INT_MAX, so both sums must stop there.
    Coins().AddResource(INT_MAX - 1);
    Coins().AddResourceForManager(INT_MAX - 1);
  }
  EXPECT_EQ(Counts(), (std::array{INT_MAX, INT_MAX, INT_MAX}));
}

}  // namespace
}  // namespace test
