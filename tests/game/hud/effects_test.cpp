/*
 * Tests the coin effect that accompanies a gift, and two scene effects driven by time. Give adds
 * the coins to the stored total at once and then starts the effect, so the counter lags behind
 * until the coins are collected. The scene tests load their own nodes and compare positions after
 * fixed waits.
 */
#include "game/effects/code_item_fx.h"
#include "game/effects/collect_fx_invoker.h"
#include "game/hud/hud_stage.h"

namespace test {
namespace {

class CoinEffectTest : public HudStage {
 public:
  void Give(int coins) {
    Service<ResourceManager>().AddResource(coins);
    CollectFX_Invoker::shared->ShowAddResourceEffect(coins, ResourceType::Coins, {this, [this] { ++finished; }});
  }

  int finished = 0;
};

TEST_F(CoinEffectTest, TheCounterWaitsForTheTapAndFollowsTheCoins) {
  PlayWith(0);
  std::vector<int> shown;
  Service<ResourceManager>().OnResourceCountChanged.Add(this, [&](int, ResourceType) {
    // Keeps only changes of the visible counter, so the list is its path from value to value.
    if (shown.empty() || shown.back() != Counter()) shown.push_back(Counter());
  });

  Give(5);
  Wait(10);
  EXPECT_EQ(Counter(), 0);
  EXPECT_FALSE(CanTouch("quit"));
  CollectCoins();
  // Compares the list and empties it, so that the next one starts afresh at 5.
  EXPECT_EQ(std::exchange(shown, {}), (std::vector{0, 1, 2, 3, 4, 5}));

  Give(100);
  Service<ResourceManager>().AddResource(1000);
  CollectCoins();
  // The 100 coins land in twelve steps of 8.33, cut to whole numbers: 5 + 8.33 shows 13, 5 + 16.67
  // shows 21. The 1000 given without an effect joins only at the end, from 105 to 1105.
  EXPECT_EQ(shown, (std::vector{5, 13, 21, 30, 38, 46, 55, 63, 71, 80, 88, 96, 105, 1105}));
  EXPECT_EQ(finished, 2);
}

TEST_F(CoinEffectTest, ItBringsACounterOfItsOwnOnlyWhereThereIsNoTopBar) {
  PlayWith(10);
  Give(5);
  Wait(1);
  EXPECT_FALSE(IsShown("own_counter"));
  CollectCoins();

  GameManager::shared->BackButtonClicked();
  Give(30);
  Wait(2);
  ASSERT_TRUE(IsShown("own_counter"));
  EXPECT_LT(glm::distance(Vec2(Find("own_counter/counter_coin")->Position()), Vec2(Find("landing_place")->Position())),
            0.05f);
  const Ref<Label> count = Find<Label>("own_counter/coin_count");
  // The old total, 10 + 5, although 45 is already stored.
  EXPECT_EQ(count->Text(), "15");
  Touch("collect_coins");
  EXPECT_TRUE(WaitUntil([&] { return count->Text() == "45"; }, 3));
}

TEST_F(CoinEffectTest, AnEffectThatFailsToLoadEndsAtOnce) {
  PlayWith(10);
  CollectFX_Invoker::shared->effectKey = "Missing";
  Give(30);
  Wait(0.5);
  EXPECT_FALSE(TakeErrors().empty());
  EXPECT_EQ(Coins(), 40);
  // The callback must come without any tap, or its caller would be left waiting.
  EXPECT_EQ(finished, 1);
}

using SceneEffectsTest = Stage;

TEST_F(SceneEffectsTest, ACodeGrowsOutOfItsOriginalAndThenCanBeTapped) {
  Load(R"(
Room:
  children:
    code: {at: [3, 4], angle: 30, scale: 0.5, picture: hud#card}
    effect:
      active: false
      CodeItemFX: {originCI: code, codeItemTr: copy, darkBg: dark, clickCatcher: catcher}
      children:
        dark: {SpriteRenderer: {fill: 30}}
        copy: {scale: 3, picture: hud#card, SpriteRenderer: {material: Burn}}
        catcher: {Collider: {size: 30}, ClickCatcher: {}}
)");
  const Signal finished;
  const Ref<Node> copy = Find("copy");
  Find<CodeItemFX>("effect")->showFX(finished);
  // The copy takes the place and scale of the original, not the 3 from its own node.
  EXPECT_EQ(Vec2(copy->Position()), Vec2(3, 4));
  EXPECT_FLOAT_EQ(copy->LocalScale().x, 0.5f);
  EXPECT_FALSE(Find("catcher")->IsActive());

  Wait(4.6);
  EXPECT_EQ(Vec2(copy->Position()), Vec2(0));
  EXPECT_NEAR(copy->LocalScale().x, 2.9, 0.11);
  EXPECT_TRUE(Find("catcher")->IsActive());
  EXPECT_FALSE(finished.IsRaised());
  Wait(0.3);
  EXPECT_TRUE(finished.IsRaised());
}

TEST_F(SceneEffectsTest, APointWalksItsPathAndStopsAtItsEnd) {
  Load(R"(
Picture:
  SpriteRenderer: {fill: 4, material: Spot}
  MousePosGrabber: {circle: marker, leftBottom: a, rightTop: c, pointsObjects: [a, b, b, c], movingSpeed: 2}
  children: {marker: {}, a: {at: [-2, -2]}, b: {at: [2, -2]}, c: {at: [2, 2]}}
)");
  // The repeated b makes a stretch of no length, which the marker must pass without getting stuck.
  Wait(2);
  EXPECT_LT(glm::distance(Vec2(Find("marker")->Position()), Vec2(0, -2)), 0.15f);
  Wait(6);
  EXPECT_LT(glm::distance(Vec2(Find("marker")->Position()), Vec2(2, 2)), 0.15f);
}

}  // namespace
}  // namespace test
