/*
 * Checks what comes up once a level has been completed: dialogs, an advertisement, the end of a
 * chapter, or nothing. PostLevelTest runs one body over a table of rows, each giving the completed
 * place and the conditions, and collects what appears in order. The ChapterEndTest cases follow
 * the end of a chapter by touch, to the other games or to the next chapter's card.
 */
#include "menu_stage.h"

namespace test {
namespace {

// One row of the table. The defaults describe the common case: the player comes from a level, the
// progress is new, and advertisements can be had.
struct Case {
  const char* name;
  LocName completed;
  /// In order.
  std::vector<std::string> shown;
  /// A preference that is set.
  const char* flag = nullptr;
  bool isFromMenu = false;
  bool isNews = true;
  bool hasAds = true;
};

// PrintToStringParamName turns this text into the test's name, so a row's name must be unique and
// hold only letters, digits and underscores.
void PrintTo(const Case& row, std::ostream* out) { *out << row.name; }

class PostLevelTest : public MenuStage, public testing::WithParamInterface<Case> {
 protected:
  /// What comes up within a few seconds. An advertisement is closed, to see what follows it.
  std::vector<std::string> WhatFollows() {
    std::vector<std::string> seen;
    // Returns false every time, so the wait runs its full 7 seconds and the function serves as a
    // poll. A name is noted only at its first sighting, although it is seen on many polls.
    const auto look = [&] {
      for (const char* name : {"HouseAd", "RateDialog", "FacebookDialog", "OneTimeOfferDialog", "RemoveAdsDialog",
                               "PartCompletedDialog"}) {
        if (IsShown(name) && std::ranges::count(seen, name) == 0) seen.emplace_back(name);
      }
      if (CanTouch("close_ad")) Tap("close_ad");
      return false;
    };
    WaitUntil(look, 7);
    return seen;
  }
};

TEST_P(PostLevelTest, ShowsWhatIsDue) {
  const Case& row = GetParam();
  // The active place is the one after the completed one. With Robbery as number 3 the active place
  // is 4, and the stored number is 3 when the progress is news and 4 when it is not.
  const int active = static_cast<int>(row.completed) + 1;
  Prefs::SetInt("prev_las_loc_opened_Part_1", row.isNews ? active - 1 : active);
  if (row.flag) Prefs::SetInt(row.flag, 1);
  // Has to be set before the boot, which loads the advertisements. The errors from the empty loads
  // are taken after it.
  if (!row.hasAds) machine.settings = "ads: {fills: false}";
  BootAt(static_cast<LocName>(active));
  Wait(1);
  if (!row.hasAds) TakeErrors();

  Find<MainMenu>("MainMenu")->Hide();
  Find<MapMenu>("MapMenu")->ShowMap(GamePartType::Part_1, row.isFromMenu);
  EXPECT_EQ(WhatFollows(), row.shown);
  const bool endsChapter = row.shown == std::vector<std::string>{"PartCompletedDialog"};
  // Only the end of a chapter keeps the map from taking taps. After the other dialogs, or none, it
  // must be usable again.
  EXPECT_EQ(Find<Map>("Map_Part_1")->isInteractionEnabled, !endsChapter);
}

// Several rows differ in one condition. Robbery asks for a rating after a level but not from the
// menu, while the end of a chapter shows both ways. HermitsHouse offers to remove advertisements
// only after one was shown, so without a fill nothing comes up.
INSTANTIATE_TEST_SUITE_P(
    Rows, PostLevelTest,
    testing::Values(Case{"Tutorial", LocName::Tutorial, {}},
                    Case{"LastOfChapter", LocName::WhoIsWho, {"PartCompletedDialog"}},
                    Case{"LastOfChapterFromMenu", LocName::WhoIsWho, {"PartCompletedDialog"}, nullptr, true},
                    Case{.name = "LastOfChapterAgain", .completed = LocName::WhoIsWho, .shown = {}, .isNews = false},
                    Case{"Robbery", LocName::Robbery, {"RateDialog"}}, Case{"Gates", LocName::Gates, {"RateDialog"}},
                    Case{"GatesRated", LocName::Gates, {"HouseAd"}, DataLocalSaver::GAME_RATED_TAG},
                    Case{"Awakening", LocName::Awakening, {"FacebookDialog"}},
                    Case{"Forensic", LocName::Forensic, {"OneTimeOfferDialog"}},
                    Case{"School", LocName::School, {"HouseAd"}},
                    Case{"SchoolAdsRemoved", LocName::School, {}, DataLocalSaver::AD_REMOVED_KEY},
                    Case{"Hermit", LocName::HermitsHouse, {"HouseAd", "RemoveAdsDialog"}},
                    Case{.name = "HermitNoAd", .completed = LocName::HermitsHouse, .shown = {}, .hasAds = false},
                    Case{.name = "FromMenu", .completed = LocName::Robbery, .shown = {}, .isFromMenu = true},
                    Case{.name = "NothingNew", .completed = LocName::Robbery, .shown = {}, .isNews = false}),
    testing::PrintToStringParamName());

using ChapterEndTest = MenuStage;

TEST_F(ChapterEndTest, TheFinalChapterLeadsToTheOtherGames) {
  BootAt(LocName::Part_2_1);
  Touch("continue");
  EXPECT_EQ(Menu(), "ChapterMenu") << "there is nothing left to continue";
  Touch("ChapterMenu/carousel");
  Touch("PartCompletedDialog/close");
  Touch("quorrin_android");
  EXPECT_EQ(Menu(), "MainMenu");
  EXPECT_FALSE(IsShown("continue") || IsShown("quorrin_ios"));
  EXPECT_EQ(machine.openedLinks, std::vector{Service<GameConfig>().GooglePlay_QUORRIN_StoreLink});
  Touch("other_games/back");
  EXPECT_TRUE(CanTouch("continue"));
}

TEST_F(ChapterEndTest, BackDuringTheCelebrationDoesNotLoseTheEnding) {
  BootAt(LocName::Part_2_1);
  OpenMapFromMainMenu();
  ASSERT_TRUE(Appears("Map_Part_1"));
  Touch("MapMenu/back");
  // Guards the test itself: if the dialog were already up, the touch on back would not have
  // interrupted the celebration.
  ASSERT_FALSE(IsShown("PartCompletedDialog")) << "the tap came too late to prove anything";
  EXPECT_TRUE(Appears("PartCompletedDialog"));
}

TEST_F(ChapterEndTest, AnEarlierChapterLeadsToTheNextCard) {
  BootAt(LocName::Part_2_1);
  // Moves the end of the game to the second part, so completing the first leads to the next card,
  // index 1 counted from zero, and not to the other games.
  Service<GameConfig>().finalPartType = GamePartType::Part_2;
  OpenMapFromMainMenu();
  Touch("PartCompletedDialog/close");
  Wait(2);
  EXPECT_EQ(Menu(), "ChapterMenu");
  EXPECT_EQ(Find<PackageCarouselView>("carousel")->ActiveCellIndex(), 1);
}

}  // namespace
}  // namespace test
