/*
 * Leads through the main menu: the first run with its tutorial, the continue button, the music,
 * the toast and the quests. Tests that need a menu at once start with BootAt, which gives a player
 * with progress; the others begin as a first run. Failures are staged by declaring an asset
 * missing, and clearing the faults lets the same button succeed. After a failure the menu must be
 * back in use and no longer wait for a game to end.
 */
#include "game/tutorial/tutorial_manager.h"
#include "menu_stage.h"

namespace test {
namespace {

class MainMenuTest : public MenuStage {
 protected:
  static bool IsTutorialGuided() { return Find("MainScene")->GetInChildren<TutorialManager>()->IsRunning(); }
};

TEST_F(MainMenuTest, TheFirstRunGoesThroughTheTutorialToTheMap) {
  Boot();
  EXPECT_EQ(Menu(), "");
  ASSERT_TRUE(PlayBegins(LocName::Tutorial));
  EXPECT_TRUE(IsTutorialGuided());
  Quit();
  ASSERT_TRUE(MapTakesTaps());
  EXPECT_EQ(Menu(), "MapMenu");

  // The guide has to be idle here, or the check after the replay could pass on the first run's
  // guide.
  ASSERT_FALSE(IsTutorialGuided());
  Touch("icon_Tutorial");
  ASSERT_TRUE(PlayBegins(LocName::Tutorial));
  EXPECT_TRUE(IsTutorialGuided());
}

TEST_F(MainMenuTest, AFirstTutorialThatFailsLeavesTheMenuFromWhichContinueStartsItWithItsGuide) {
  Prefs::SetInt("is_cut_scene_shown", 1);
  Prefs::SetInt("cons", 1);
  machine.settings = "consent: {status: NotRequired}";
  Launch();
  // The fault is set between the launch and the loading of the tutorial, which is why Launch is
  // used in place of Boot.
  Assets::Get().faults = {.missing = {"Tutorial"}};
  ASSERT_TRUE(Appears("ErrorInfoDialog"));
  DismissError();
  EXPECT_EQ(Menu(), "MainMenu");
  EXPECT_FALSE(IsWaitingForGameEnd());

  Assets::Get().faults = {};
  Touch("continue");
  ASSERT_TRUE(PlayBegins(LocName::Tutorial));
  EXPECT_TRUE(IsTutorialGuided());
}

TEST_F(MainMenuTest, ContinueComesBackFromAFailureAndEndsOnTheMapWithoutAnAdvertisement) {
  BootAt(LocName::School);
  // Without this the limit of the release could stop Continue before it tries to load, as in the
  // test after this one.
  Service<GameConfig>().lastAvailableLoc = LocName::School;
  Assets::Get().faults = {.missing = {"School"}};
  Touch("continue");
  DismissError();
  EXPECT_EQ(Menu(), "MainMenu");
  EXPECT_FALSE(IsWaitingForGameEnd());

  Assets::Get().faults = {};
  Touch("continue");
  ASSERT_TRUE(PlayBegins(LocName::School));
  Quit();
  ASSERT_TRUE(MapTakesTaps());
  Wait(1);
  EXPECT_FALSE(IsShown("HouseAd"));
  EXPECT_FALSE(IsWaitingForGameEnd());
}

TEST_F(MainMenuTest, ContinueStopsAtTheLastPlaceOfTheRelease) {
  BootAt(LocName::School);
  Service<GameConfig>().lastAvailableLoc = LocName::MysteryBegins;
  Touch("continue");
  EXPECT_EQ(Menu(), "ChapterMenu");
}

TEST_F(MainMenuTest, MusicThatWasOffStartsOnceWhenSwitchedOnInTheSettings) {
  // Set before the boot, so the menu comes up silent.
  Prefs::SetInt(SoundManager::IS_MUSIC_ON_KEY, 0);
  BootAt(LocName::School);
  int starts = 0;
  Audio::Get().OnPlayed.Add(this, [&](const AudioClip& clip) { starts += clip.Name() == "menu_theme"; });
  Touch("MainMenu/settings");
  EXPECT_FALSE(Find<Group>("MainMenu")->interactable);
  // Three touches switch the music on, off and on again. The theme may start at the first and must
  // not start anew at the third.
  for (int i = 0; i < 3; ++i) Touch("SettingDialog/music");
  EXPECT_EQ(starts, 1);
}

TEST_F(MainMenuTest, TheMusicIsTheTitlesAloneAndFollowsTheSwitch) {
  BootAt(LocName::School);
  // The handle is kept to watch this one playback after the menu has let go of it.
  const AudioHandle music = Find<MainMenu>("MainMenu")->Music();
  ASSERT_TRUE(music.IsPlaying());
  SoundManager::shared->SetMusicOn(false);
  // Switching off mutes the theme, whereas opening the map ends it.
  EXPECT_EQ(music.Volume(), 0);
  SoundManager::shared->SetMusicOn(true);
  EXPECT_GT(music.Volume(), 0);

  OpenMapFromMainMenu();
  ASSERT_TRUE(MapTakesTaps());
  EXPECT_FALSE(music.IsPlaying());
  EXPECT_FALSE(Find<MainMenu>("MainMenu")->Music());
  Touch("MapMenu/back");
  // The chapter menu has no theme; it plays again once the title is back.
  EXPECT_EQ(Menu(), "ChapterMenu");
  EXPECT_FALSE(Find<MainMenu>("MainMenu")->Music());
  Touch("ChapterMenu/back");
  EXPECT_TRUE(Find<MainMenu>("MainMenu")->Music().IsPlaying());
}

TEST_F(MainMenuTest, TheToastStartsOverAtEachTapAndLeavesByItself) {
  BootAt(LocName::School);
  const Ref<Rect> toast = Find<Rect>("MainMenu/toast");
  Touch("sealed_chapters");
  // By now the first showing is near its end. The tap must raise the toast at once and restart its
  // time, so 3 seconds later it is just sliding out and a second after that it is gone.
  Wait(3.4);
  Tap("sealed_chapters");
  EXPECT_GT(toast->AnchoredPosition().y, 0);
  Wait(3);
  EXPECT_TRUE(toast->node->IsActive());
  EXPECT_LT(toast->AnchoredPosition().y, 0);
  Wait(1);
  EXPECT_FALSE(toast->node->IsActive());
}

TEST_F(MainMenuTest, AQuestsMapLeadsBackToTheQuestsWhichSwitchToTheMainButtons) {
  BootAt(LocName::School);
  // Kept to check that the main buttons return to exactly where they were.
  const Vec3 place = Find("continue")->Position();
  Find<MainMenu>("MainMenu")->Show(false);
  EXPECT_FALSE(IsShown("quest_tick"));
  Touch("quest_1");
  ASSERT_TRUE(MapTakesTaps());
  // Progress changes while the map is open, so the quests must be refreshed on the way back for
  // the tick to appear.
  SaveProgressUpTo(LocName::Part_2_1);
  Touch("MapMenu/back");
  EXPECT_TRUE(IsShown("quest_tick"));

  Touch("quest_panel/back");
  ASSERT_TRUE(WaitUntil([] { return Find<Group>("MainMenu")->interactable; }, 2));
  EXPECT_FALSE(IsShown("quest_1"));
  EXPECT_TRUE(CanTouch("continue"));
  EXPECT_EQ(Find("continue")->Position(), place);
}

}  // namespace
}  // namespace test
