/*
 * Tests the chapter menu: a carousel of cards that goes round, the page dots beneath it, the
 * buttons on top and the testers' console. The fixture boots with progress up to the school and
 * opens the menu, so a test begins with the first chapter in the middle. Several tests leave the
 * menu and come back, because dots, badge and tap count must be right on later visits too.
 */
#include "game/menus/chapters/page_dots.h"
#include "menu_stage.h"

namespace test {
namespace {

class ChapterMenuTest : public MenuStage {
 protected:
  ChapterMenuTest() {
    BootAt(LocName::School);
    Touch("chapters");
    Step(2);
  }

  // Cards are found by place, not by order, since the carousel moves them about as it turns. The
  // middle one lies less than 1 from the centre.
  static Ref<Node> MiddleCard() {
    for (const Ref<Node>& card : Find("carousel")->Children()) {
      if (card->IsActive() && std::abs(card->LocalPosition().x) < 1) return card;
    }
    throw Error("No card is in the middle");
  }
  static std::vector<Ref<PageDotElement>> Dots() {
    return Find("ChapterMenu/dots")->GetAllInChildren<PageDotElement>();
  }
  void Turn() {
    Drag({4, 0}, {-5, 0});
    Wait(0.6);
  }
};

TEST_F(ChapterMenuTest, RoundAfterRoundOnlyTheFirstChapterShowsItsWordsAndOpens) {
  const std::string title = Service<GameConfig>().partsInfo.at(0).packTitle.Get();
  // There are two chapters, so two turns make a full round. The first turn brings up the other
  // card, which hides its words and does not answer a tap; the second returns to the first
  // chapter, which opens the map.
  for (int round = 0; round < 4; ++round) {
    Turn();
    EXPECT_FALSE(MiddleCard()->Find("chapter_title")->IsActive());
    EXPECT_FALSE(MiddleCard()->Find("play_chapter")->IsActiveInHierarchy());
    Tap("carousel");
    ASSERT_EQ(Menu(), "ChapterMenu");

    Turn();
    EXPECT_EQ(MiddleCard()->Find("chapter_title")->Get<Label>()->Text(), title);
    EXPECT_FALSE(MiddleCard()->Find("buy_chapter")->IsActive());
    Tap("carousel");
    ASSERT_TRUE(MapTakesTaps()) << "round " << round;
    Touch("MapMenu/back");
  }
}

TEST_F(ChapterMenuTest, CardsRideOnAnArc) {
  const Ref<Node> card = MiddleCard();
  EXPECT_NEAR(card->LocalPosition().y, 0, 0.01);
  EXPECT_NEAR(card->LocalScale().x, 1, 0.001);
  // A card moved off the centre sinks and shrinks: at 0.8 it is 50 lower and at 0.88 of its size.
  card->Get<PackageCell>()->UpdatePosition(0.8f);
  EXPECT_NEAR(card->LocalPosition().y, -50, 0.01);
  EXPECT_NEAR(card->LocalScale().x, 0.88, 0.001);
}

TEST_F(ChapterMenuTest, TheDotsAreBuiltOnceAndBothFollowAndLead) {
  // A second visit must not add a second set of dots.
  Touch("ChapterMenu/back");
  Touch("chapters");
  const auto dots = Dots();
  ASSERT_EQ(dots.size(), 2u);
  EXPECT_TRUE(dots[0]->IsActive() && !dots[1]->IsActive());

  // The tap lands 0.6 beside the dot's centre, so the area that answers has to reach that far.
  Tap(Vec2(dots[1]->node->Position()) + Vec2(0.6f, 0));
  Wait(0.5);
  EXPECT_TRUE(!dots[0]->IsActive() && dots[1]->IsActive());
  EXPECT_EQ(dots[1]->node->LocalScale().x, 1.2f);
  EXPECT_EQ(dots[0]->node->LocalScale().x, 1);

  const Ref<Node> loose = Load("Loose: {PageDotIndicator: {progressElementPrefab: chapter_dot}}");
  // A Setup that fails must leave no dots behind.
  EXPECT_THROW(loose->Get<PageDotIndicator>()->Setup(2), Error);
  EXPECT_TRUE(loose->Children().empty());
}

TEST_F(ChapterMenuTest, TheButtonsWaitForTheMarketAndTheBadgeFollowsAnOfferOutOfSight) {
  Touch("ChapterMenu/market");
  EXPECT_FALSE(Find<Button>("ChapterMenu/settings")->IsInteractable());
  Touch("MarketDialog/close");
  EXPECT_TRUE(WaitUntil([] { return Find<Button>("ChapterMenu/market")->IsInteractable(); }, 3));

  // The menu is closed while the offer begins and ends, so the badge has to follow without being
  // on the screen.
  Touch("ChapterMenu/back");
  SpecialOffersSystem::shared->Init();
  SpecialOffersSystem::shared->ActivateListeners();
  EXPECT_TRUE(Find("ChapterMenu/sale_badge")->IsActive());
  SpecialOffersSystem::shared->SpecialOfferWasPurchased("");
  EXPECT_FALSE(Find("ChapterMenu/sale_badge")->IsActive());
}

TEST_F(ChapterMenuTest, TheConsoleCountsItsTapsAnewAtEachVisit) {
  Settings::Override("debug: {console_taps: 2}");
  // This tap must be forgotten on leaving. If it were kept, the first tap of the next visit would
  // be the second and open the console too early. The third tap hides it again.
  Tap("console_spot");
  Touch("ChapterMenu/back");
  Touch("chapters");
  for (const bool isShown : {false, true, false}) {
    Tap("console_spot");
    EXPECT_EQ(IsShown("progress_console"), isShown);
  }
}

}  // namespace
}  // namespace test
