/*
 * Checks the row of pictures at the bottom of the play screen, and what surrounds it: the quit
 * dialog, the testers' shortcuts, the clue and the top buttons. Row turns the row into a short
 * string, which the tests often join with Panel to compare pictures and hint panel in one go.
 * Progress made by a find must outlive quitting, whereas an open question must not.
 */
#include "engine/text/locale.h"
#include "game/hud/hud_stage.h"

namespace test {
namespace {

class RowTest : public HudStage {
 public:
  /// A letter for each picture: raised, dark, ticked or plain.
  static std::string Row() {
    // Hidden slots add no letter, so a row that has been put away reads as an empty string. A
    // raised picture gives '^' even if it is shaded or ticked as well.
    std::string row;
    for (const auto& slot : Service<UIGamePlay>().uiItems) {
      if (!slot->node->IsActive()) continue;
      const auto shows = [&](const char* part) { return slot->node->Find(part)->IsActive(); };
      row += slot->container->AnchoredPosition().y > 0 ? '^' : shows("shade") ? '#' : shows("tick") ? 'v' : '.';
    }
    return row;
  }
};

TEST_F(RowTest, OnePictureIsSelectedAtATime) {
  PlayWith(100);
  Touch("item_1");
  // If the second tap counted, it would lower the picture again, as the second tap on item_4 does
  // further down.
  Use("item_1");
  EXPECT_EQ(Row(), "^####") << "a tap during the pop is ignored";
  Use("item_4");
  EXPECT_EQ(Row(), "###^#");
  // A tap on the panel's bulb closes the panel but leaves the picture raised; a tap outside, as at
  // the end, clears both.
  Use("hint_offer/bulb");
  EXPECT_EQ(Row() + Panel(), "###^#none");
  Use("item_4");
  EXPECT_EQ(Row(), ".....");

  Use("item_2");
  TapOutside();
  EXPECT_EQ(Row() + Panel(), ".....none");
}

TEST_F(RowTest, AFindIsStampedAndStaysSoAfterQuitting) {
  PlayWith(100);
  Touch("cup");
  EXPECT_TRUE(IsShown("item_2/stamping_hand"));
  // The tick waits for the stamping hand, so the row is still plain right after the find.
  EXPECT_EQ(Row(), ".....");
  Use("item_2");
  EXPECT_FALSE(IsShown("item_2/stamping_hand"));
  EXPECT_EQ(Row() + Panel(), ".v...none");

  Use("quit");
  Use("quit_dialog/no");
  EXPECT_TRUE(loc);
  Use("quit");
  Use("quit_dialog/yes");
  EXPECT_FALSE(IsShown("UIGamePlay"));
  Enter();
  EXPECT_EQ(Row(), ".v...");
}

TEST_F(RowTest, TheRowRunsToItsStartUnlessAFindCallsItElsewhere) {
  PlayWith(100);
  const Ref<Scrollbar> bar = Find<Scrollbar>("row_scrollbar");
  EXPECT_NEAR(bar->Value(), 0, 0.01);
  Service<UIGamePlay>().ShowScrollingAllTheElements();
  EXPECT_NEAR(bar->Value(), 1, 0.01);
  // Index 3 of five pictures lies at 3 / 4 = 0.75 of the way. Without the find the row would run
  // back from 1 to 0.
  loc->findableItems.at(3)->Collect();
  Wait(2);
  EXPECT_NEAR(bar->Value(), 0.75, 0.01);
}

TEST_F(RowTest, ALineThatOpensOverTheQuitDialogComesFirst) {
  PlayWith(100);
  Use("quit");
  Service<NarrativeProvider>().ShowMonolog({"Wait."});
  Wait(1);
  EXPECT_FALSE(CanTouch("quit_dialog/yes"));
  EXPECT_TRUE(TalkUntil([] { return CanTouch("quit_dialog/yes"); }));
}

TEST_F(RowTest, AQuitQuestionLeftOpenDoesNotGreetTheNextPlay) {
  PlayWith(100);
  Use("quit");
  loc->LocEndPoint(true);
  ASSERT_TRUE(TalkUntil([] { return !Session().Location(); }));
  Enter();
  EXPECT_FALSE(IsShown("quit_dialog"));
}

TEST_F(RowTest, TheTestersShortcutsFindEverythingAndFinish) {
  PlayWith(100, "debug: {unlock_taps: 1}");
  Use("debug_unlock");
  Use("debug_find_all");
  EXPECT_TRUE(WaitUntil([&] { return loc->clueItem->IsClueActivated; }));
  Use("debug_finish");
  Use("debug_close");
  EXPECT_TRUE(TalkUntil([] { return DataLocalSaver::IsLocationCompleted(LocName::School); }));
}

TEST_F(RowTest, TheClueReplacesTheRowAndHasHintsOfItsOwn) {
  PlayWith(100);
  Use("item_1");
  Use("hint_offer/bulb");
  for (const auto& item : loc->findableItems) item->Collect();
  // The clue comes between 3 and 3.5 seconds after the last find, and quitting is already barred
  // in that gap.
  Wait(3);
  EXPECT_FALSE(CanTouch("quit"));
  EXPECT_FALSE(loc->clueItem->IsClueActivated);
  Wait(0.5);
  EXPECT_TRUE(loc->clueItem->IsClueActivated);
  ASSERT_TRUE(TalkUntil([] { return CanTouch("clue_note"); }));

  Use("clue_note");
  Use("buy_hint");
  // The row is hidden by now and adds nothing, so the hint's words stand alone.
  EXPECT_EQ(Row() + Panel(), "A yard.");
  // Texts already on the screen must change with the language, without being reopened.
  Locale::Select("es");
  EXPECT_EQ(Find<Label>("clue_words")->Text(), "Busca la pista");
  EXPECT_EQ(Panel(), "Un patio.");
}

TEST_F(RowTest, TheTopButtonsAreLockedWhileADialogOfTheirsIsOpen) {
  PlayWith(100);
  // The first pair is spelled out because the element type of the list is deduced from it.
  for (const auto& [button, close] :
       {std::pair{"open_settings", "SettingDialog/close"}, {"open_market", "MarketDialog/close"}}) {
    Use(button);
    EXPECT_FALSE(Find<Button>("open_market")->IsInteractable());
    Use(close);
    EXPECT_TRUE(Find<Button>("open_market")->IsInteractable());
  }
}

}  // namespace
}  // namespace test
