/*
 * Plays the hint panels of the running game as a player would, by touches, and compares the words
 * on screen, the purse and the journalled events. A test starts with PlayWith, which boots, enters
 * the location and replaces the hat's hints with short known words. Use touches and then waits for
 * the panels to settle, while Touch and Tap go on at once, so the tests that interrupt a slide use
 * those. Coins reads the saved balance and also checks the counter in the top bar against it. A
 * plain hint, its detail and the next hint cost 10 coins apiece.
 */
#include <filesystem>

#include "engine/content/content.h"
#include "engine/text/locale.h"
#include "game/hud/hud_stage.h"

namespace test {
namespace {

using HintPanelsTest = HudStage;

// The purse goes 35, 25, 15 with the first hint and its detail, then 5 with the second hint. The
// second detail is out of reach at 5, so the market opens and nothing is taken.
TEST_F(HintPanelsTest, APlayerBuysAHintItsDetailAndTheNextOneAndRunsOutOfCoins) {
  PlayWith(35);
  Use("item_3");
  EXPECT_EQ(Panel(), "hint_offer");
  Use("buy_hint");
  EXPECT_EQ(Panel(), "first");
  EXPECT_FALSE(IsShown("next_hint"));
  Use("detailed_hint");
  EXPECT_EQ(Panel(), "first in detail");
  EXPECT_FALSE(IsShown("detailed_hint"));
  EXPECT_EQ(Coins(), 15);

  TapOutside();
  EXPECT_EQ(Panel(), "none");
  // Completing step 0 is what brings up the tick and the next_hint button, which was still hidden
  // after the first purchase.
  CompleteHatSteps(1);
  Use("item_3");
  EXPECT_EQ(Panel(), "first in detail");
  EXPECT_TRUE(IsShown("hint_tick"));
  Use("next_hint");
  EXPECT_EQ(Panel(), "second");
  EXPECT_EQ(Coins(), 5);

  Use("detailed_hint");
  EXPECT_EQ(Panel(), "hint_market");
  EXPECT_EQ(Coins(), 5);
  // The whole list is compared, so an extra event fails too. The refused purchase leaves
  // hint_market_opened and no hint_used.
  EXPECT_EQ(events, (Lines{
                        R"(hint_used {"item_name":"School_hat","is_detailed":"False"})",
                        R"(hint_used_id {"hint_id":"School_hat_1"})",
                        R"(hint_used {"item_name":"School_hat","is_detailed":"True"})",
                        R"(hint_used_id {"hint_id":"School_hat_1_detailed"})",
                        R"(hint_used {"item_name":"School_hat","is_detailed":"False"})",
                        R"(hint_used_id {"hint_id":"School_hat_2"})",
                        R"(hint_market_opened {"item_name":"School_hat"})",
                    }));

  // What was bought is read again for nothing, also with an empty purse and after a restart.
  Boot();
  Enter();
  Use("item_3");
  EXPECT_EQ(Panel(), "first in detail");
  EXPECT_EQ(Coins(), 5);
}

TEST_F(HintPanelsTest, AnAdvertisementPaysForAHintAndThenCoolsDown) {
  // These settings replace the default ones of PlayWith, so the short advertisement has to be
  // named again.
  PlayWith(0, "{ads: {seconds: 0.1}, analytics: {remote_values: [REWARDED_AD_DELAY=90]}}");
  Use("item_1");
  const Ref<Image> freeCoins = Find<Image>("hint_free_coins");
  EXPECT_EQ(freeCoins->material.GetShader(), Shader::Plain);
  Use("hint_free_coins");
  Touch("close_ad");
  CollectCoins();
  EXPECT_EQ(Coins(), 30);
  EXPECT_EQ(Panel(), "hint_offer");
  EXPECT_EQ(events.back(), R"(hint_market_action {"hint_purchased":"rewarded_School_boot"})");

  // 30 earned less 25 leaves 5, too little for a hint, so buy_hint leads to the market while the
  // cooldown still runs.
  Service<ResourceManager>().UseResource(25);
  Use("buy_hint");
  EXPECT_EQ(Panel(), "hint_market");
  EXPECT_EQ(freeCoins->material.GetShader(), Shader::Grayscale);
  Use("hint_free_coins");
  EXPECT_TRUE(IsShown("NoRewardedAvailableDialog"));
  EXPECT_EQ(Coins(), 5);
  // The limit of 100 leaves room for the delay of 90 set above. The picture must regain its colour
  // while the panel stays open.
  EXPECT_TRUE(WaitUntil([&] { return freeCoins->material.GetShader() == Shader::Plain; }, 100));
}

TEST_F(HintPanelsTest, APackBoughtOnThePanelLeadsBackToTheHint) {
  PlayWith(0);
  Use("item_1");
  EXPECT_EQ(Find<Label>("hint_pack_2/price")->Text(), "$2.99");
  Use("hint_pack_2");
  Touch("confirm_purchase");
  CollectCoins();
  EXPECT_EQ(Coins(), 200);
  EXPECT_EQ(Panel(), "hint_offer");
}

TEST_F(HintPanelsTest, ThePacksDoNotAnswerWithoutAStore) {
  PlayWith(0, "store: {available: false}");
  TakeErrors();
  Use("item_1");
  EXPECT_FALSE(Find<Button>("hint_pack_1")->IsInteractable());
}

TEST_F(HintPanelsTest, TapsOnAPanelThatIsSlidingAwayDoNothing) {
  PlayWith(100);
  Use("item_3");
  Touch("buy_hint");
  // The button must still take touches here, or the two taps below would prove nothing.
  ASSERT_TRUE(CanTouch("buy_hint"));
  Tap("buy_hint");
  Tap("hint_offer/bulb");
  Wait(1.4);
  EXPECT_EQ(Panel(), "first");
  // One charge of 10, although the button was hit twice.
  EXPECT_EQ(Coins(), 90);
}

TEST_F(HintPanelsTest, TheOfferServesThePictureTappedLastAndThePressFixesIt) {
  PlayWith(100);
  Use("item_1");
  Use("item_3");
  Touch("buy_hint");
  // There is no wait after the touch: the purchase belongs to the hat from the press on, before
  // the panel has moved away. Choosing the cup next must neither move the hint nor charge again.
  EXPECT_TRUE(Service<HintsProvider>().IsHintUsed(LocName::School, kHat, 0));
  Use("item_2");
  EXPECT_EQ(Panel(), "hint_offer");
  Use("item_3");
  EXPECT_EQ(Panel(), "first");
  EXPECT_EQ(Coins(), 90);
}

TEST_F(HintPanelsTest, WithEveryStepDoneTheLastIsSoldOnce) {
  PlayWith(100);
  // The third step is a named text, so the panel shows its translation and the event carries the
  // name hintOffer instead of an id built from the item and step number.
  CompleteHatSteps(3);
  Use("item_3");
  Use("buy_hint");
  TapOutside();
  Use("item_3");
  EXPECT_EQ(Panel(), "Need a lead?");
  EXPECT_FALSE(IsShown("next_hint"));
  EXPECT_EQ(events.back(), R"(hint_used_id {"hint_id":"hintOffer"})");
  EXPECT_EQ(Coins(), 90);
}

TEST_F(HintPanelsTest, AHintThatCannotBeFoundCostsNothing) {
  PlayWith(100);
  // Six entries without steps leave the hat with no hint to sell. The attempt must log one error,
  // close the panel and keep the 100 coins.
  SetHints(std::vector<HintData>(6));
  Use("item_3");
  Use("buy_hint");
  EXPECT_EQ(TakeErrors().size(), 1u);
  EXPECT_EQ(Panel(), "none");
  EXPECT_EQ(Coins(), 100);
}

TEST_F(HintPanelsTest, EveryHintOfEveryLocationFitsItsSheetInEveryLanguage) {
  PlayWith(35);
  Use("item_3");
  Use("buy_hint");
  // The label of the open hint serves as the measure: each text is put into it in turn, in its
  // real size and font.
  const Ref<Label> words = Find<Label>("hint_words");
  namespace fs = std::filesystem;
  // The content folder is looked up beside the running program, so the working directory does not
  // matter.
  const fs::path root = fs::read_symlink("/proc/self/exe").parent_path() / "content";
  int hints = 0;
  for (const auto& file : fs::recursive_directory_iterator(root / "locations")) {
    if (!file.path().string().ends_with(".texts.yaml")) continue;
    // ReadYaml takes a path relative to the content folder, while the walk yields full ones.
    const Data texts = Content::ReadYaml(file.path().lexically_relative(root));
    const Data* data = texts.Find("hintsData");
    if (!data) continue;
    for (const Data& item : data->Items()) {
      for (const Data& step : item["hintSteps"].Items()) {
        // A step may name a line of the file instead; the trial's do.
        if (!step.IsMap()) continue;
        for (const char* kind : {"hintMain", "hintSecond"}) {
          for (const LocaleInfo& locale : Locale::Available()) {
            const std::string& text = step[kind][locale.code].Text();
            words->SetText(text);
            ++hints;
            EXPECT_FALSE(words->Overflows()) << file.path().filename() << " " << locale.code << ": " << text;
          }
        }
      }
    }
  }
  // The count goes up per form and language, not per hint. It guards against a walk that finds no
  // texts and so passes without checking one.
  EXPECT_GT(hints, 100);
}

TEST_F(HintPanelsTest, NoPanelOutlivesItsLocation) {
  PlayWith(100);
  // The first pass leaves with the offer at rest, the second while a purchase is still sliding the
  // panels.
  for (const bool isBeingBought : {false, true}) {
    Use("item_3");
    if (isBeingBought) Touch("buy_hint");
    GameManager::shared->BackButtonClicked();
    Wait(1);
    Enter();
    EXPECT_EQ(Panel(), "none");
    EXPECT_FALSE(IsShown("close_hint"));
  }
}

}  // namespace
}  // namespace test
