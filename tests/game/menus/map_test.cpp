/*
 * Checks the chapter map through the real menus: what each icon shows, which taps start a play,
 * and which menu is up afterwards. Tests that boot the game save the progress first, because the
 * map's state follows from it, and then open the map by touch. MapTakesTaps is the usual gate
 * before a tap, since the map refuses input while its opening animations run. Two tests load small
 * layouts of their own, to check the fitting of a picture and a seasonal map.
 */
#include "engine/audio/audio.h"
#include "game/menus/map/map_resizer.h"
#include "menu_stage.h"

namespace test {
namespace {

class MapTest : public MenuStage {
 protected:
  // An icon's state is read from the name of the animation its rig is playing, so a test sees
  // locked, unlocking, active and completed as different strings.
  static std::string Pose(const std::string& place) { return std::string(Find<Rig>("icon_" + place)->AnimationName()); }
};

// The times matter here. At 0.2 seconds the last completed place and the new one are still
// animating, and at 2 seconds both have reached their idle poses.
TEST_F(MapTest, ANewPlaceIsUnlockedOnceAndTapsWaitForThat) {
  BootAt(LocName::School);
  int unlockSounds = 0;
  const AudioClip unlock = GeneralSoundData::Load().mapIconUnlocked.clip;
  // The comparison adds 1 for a matching clip and 0 for another. Clips are matched by name, so
  // other sounds of the menus do not count.
  Audio::Get().OnPlayed.Add(this, [&](const AudioClip& clip) { unlockSounds += clip.Name() == unlock.Name(); });

  OpenMapFromMainMenu();
  ASSERT_TRUE(Appears("Map_Part_1"));
  Wait(0.2);
  EXPECT_EQ(Pose("Robbery"), "completed_idle_code");
  EXPECT_EQ(Pose("MysteryBegins"), "completed_code");
  EXPECT_EQ(Pose("School"), "unlock_green_code");
  EXPECT_EQ(Pose("Forensic"), "locked_idle_code");
  const Ref<Image> picture = Find<Image>("icon_School/emblem");
  EXPECT_EQ(picture->color.a, 0);
  Wait(1.8);
  EXPECT_EQ(picture->color.a, 1);
  EXPECT_EQ(Pose("MysteryBegins"), "completed_idle_code");
  EXPECT_EQ(Pose("School"), "active_green_idle_code");
  // Tapped without waiting for the map to take taps. Had this tap started a play, the map would
  // not stay up and the next line would fail.
  Tap("icon_School");
  ASSERT_TRUE(MapTakesTaps()) << "the wait is the sum of both animations, and the early tap started nothing";

  Touch("MapMenu/back");
  EXPECT_EQ(Menu(), "ChapterMenu");
  Touch("ChapterMenu/carousel");
  ASSERT_TRUE(Appears("Map_Part_1"));
  Wait(0.2);
  // On the second opening the icon is idle after the same 0.2 seconds that showed it unlocking
  // before, and the sound count stays at 1.
  EXPECT_EQ(Pose("School"), "active_green_idle_code");
  EXPECT_EQ(unlockSounds, 1);
}

TEST_F(MapTest, ItOpensWithTheActivePlaceWhollyInViewAndScrollsByHand) {
  BootAt(LocName::AlarmCall);
  Touch("chapters");
  // The progress is saved while the game runs and before the map is opened again, so each opening
  // has to read it anew and scroll to another place.
  for (int active = 1; active <= static_cast<int>(LocName::WhoIsWho); ++active) {
    SaveProgressUpTo(static_cast<LocName>(active));
    Touch("ChapterMenu/carousel");
    ASSERT_TRUE(MapTakesTaps());
    const std::string icon = "icon_" + EnumName(static_cast<LocName>(active));
    EXPECT_EQ(Find<MapIcon>(icon)->LocName, static_cast<LocName>(active));
    EXPECT_TRUE(CanTouch(icon)) << icon;
    // The icon's position is taken into the menu's own space, where x is the distance from its
    // origin. The icon may lie up to 300 units to either side.
    EXPECT_LT(std::abs(Find("MapMenu")->WorldToLocal(Find(icon)->Position()).x), 300) << icon;
    // Leaves the map open at the far end, which is where the scrolling by hand has to begin.
    if (active == static_cast<int>(LocName::WhoIsWho)) break;
    Touch("MapMenu/back");
  }
  // Each drag goes from left to right and pulls the start of the map into view. Four of them cover
  // the whole way back to the first icon.
  for (int i = 0; i < 4; ++i) Drag({-6, 6}, {6, 6});
  EXPECT_TRUE(CanTouch("icon_Tutorial"));
}

TEST_F(MapTest, LockedAndComingSoonIconsStartNothing) {
  BootAt(LocName::MysteryBegins);
  OpenMapFromMainMenu();
  ASSERT_TRUE(MapTakesTaps());
  Touch("icon_School");
  // A start would take the interaction away from the map, so a flag that is still set shows that
  // the touch did nothing.
  EXPECT_TRUE(Find<Map>("Map_Part_1")->isInteractionEnabled);
  EXPECT_FALSE(Find<Image>("icon_School/emblem")->IsEnabled());

  Touch("MapMenu/back");
  SaveProgressUpTo(LocName::Part_2_1);
  // PostLevelTest uses the same preference to make an opening old news. It is set before the map
  // opens, because a chapter ending that is due would leave the map without interaction.
  Prefs::SetInt("prev_las_loc_opened_Part_1", 16);
  Touch("ChapterMenu/carousel");
  ASSERT_TRUE(MapTakesTaps());
  EXPECT_EQ(Pose("ComingSoon"), "active_green_idle_code");
  Touch("icon_ComingSoon");
  EXPECT_TRUE(Find<Map>("Map_Part_1")->isInteractionEnabled);
}

TEST_F(MapTest, AFailedStartGivesTheMapBackAndALaterPlayReturnsToItOnce) {
  BootAt(LocName::School);
  OpenMapFromMainMenu();
  ASSERT_TRUE(MapTakesTaps());
  Assets::Get().faults = {.missing = {"School"}};
  Touch("icon_School");
  DismissError();
  // The failed start must take its listener off the game's end event. One left behind would answer
  // the end of the later play as well, and the map would come back twice.
  EXPECT_FALSE(IsWaitingForGameEnd());

  Assets::Get().faults = {};
  Touch("icon_School");
  ASSERT_TRUE(PlayBegins(LocName::School));
  EXPECT_FALSE(World::Find("Map_Part_1"));
  Quit();
  ASSERT_TRUE(MapTakesTaps());
  // Gives a second map time to appear before the maps are counted.
  Wait(2);
  EXPECT_EQ(Find("MapMenu")->GetAllInChildren<Map>().size(), 1u);
  EXPECT_FALSE(IsWaitingForGameEnd());
}

TEST_F(MapTest, BackIsIgnoredWhileAStartIsInFlight) {
  BootAt(LocName::School);
  OpenMapFromMainMenu();
  ASSERT_TRUE(MapTakesTaps());
  // The connection is being probed, and no loading screen covers the button yet.
  Assets::Get().faults = {.notDownloaded = {"School"}};
  Touch("icon_School");
  // Invoked directly, so the result depends on the handler alone and not on whether a finger could
  // reach the button.
  Find<Button>("MapMenu/back")->onClick.Invoke();
  EXPECT_EQ(Menu(), "MapMenu");
  EXPECT_TRUE(PlayBegins(LocName::School));
}

TEST_F(MapTest, AMapThatFailsToLoadLeavesThePlayerWhereTheyWere) {
  BootAt(LocName::School);
  Assets::Get().faults = {.missing = {"Map_Part_1"}};
  OpenMapFromMainMenu();
  DismissError();
  EXPECT_EQ(Menu(), "ChapterMenu");

  Touch("ChapterMenu/back");
  // The same failure by the direct way from the main menu. The player must stay in the menu the
  // request came from, here MainMenu and above ChapterMenu.
  Find<MainMenu>("MainMenu")->ShowMap(GamePartType::Part_1);
  DismissError();
  EXPECT_EQ(Menu(), "MainMenu");
  EXPECT_TRUE(CanTouch("quest_1"));
}

TEST_F(MapTest, InDebugModeAnyIconStartsThePickedPlaceWhichEndsInTheChapters) {
  BootAt(LocName::AlarmCall);
  DebugDataContainer::IsDebugEnabled = true;
  // The picked place wins over the icon: AlarmCall is touched and School begins. MenuStage resets
  // the debug data when it is destroyed, so later tests do not inherit it.
  DebugDataContainer::currentLocation = LocName::School;
  OpenMapFromMainMenu();
  ASSERT_TRUE(MapTakesTaps());
  EXPECT_TRUE(IsShown("debug_note"));
  Touch("icon_AlarmCall");
  ASSERT_TRUE(PlayBegins(LocName::School));
  Quit();
  EXPECT_EQ(Menu(), "ChapterMenu");
}

TEST_F(MapTest, AResizedPictureFitsBetweenThePanelsInItsProportions) {
  Load(R"(
Framed:
  Canvas: 0
  Rect: {size: [1080, 2160]}
  children:
    upper: {Rect: {height: 160}}
    lower: {Rect: {height: 1000}}
    fitted: {Rect: {at: [50, 50]}, Image: hud#card, MapResizer: {canvasTr: Framed}}
)");
  const Ref<MapResizer> resizer = Find<MapResizer>("fitted");
  resizer->init();
  resizer->resize(Find<Rect>("lower"), Find<Rect>("upper"));
  const Vec2 picture = resizer->image->NativeSize();
  EXPECT_NEAR(resizer->tr->Height(), 1230, 0.1);
  // The width follows from the height and the picture's own proportions. A picture of 300 by 200
  // would become 1845 wide at a height of 1230.
  EXPECT_NEAR(resizer->tr->Width(), 1230 * picture.x / picture.y, 0.1);
  // The layout puts the picture at 50, 50, so a zero here means that resizing also centred it.
  EXPECT_EQ(resizer->tr->AnchoredPosition(), Vec2(0));
}

TEST_F(MapTest, ASeasonalMapIsFittedAndStillAndDropsItsMark) {
  BootAt(LocName::AlarmCall);
  Load(R"(
Seasonal:
  Canvas: 60
  children:
    view:
      Rect: fill
      ScrollView: Horizontal
      children:
        season:
          Rect: {at: [200, 0], size: [2000, 1080]}
          MapHalloween: {GamePartType: Part_1, icons: [first], iconsSprites: [map_emblems#lantern]}
          children:
            first:
              use: map_icon
              place: [100, 0]
              title: placeTutorial
              MapIconXmas: {markIcon: mark}
              children:
                mark: {use: ui_icon, icon: kit#tick, active: false}
)");
  const Ref<Map> map = Find<Map>("season");
  map->SetScroller(Find<ScrollView>("Seasonal/view"));
  bool isNew = false;
  // The second argument is written by the call: it goes in false and comes back true for a map
  // with something new on it.
  map->Show(true, isNew, {});
  EXPECT_TRUE(isNew);
  Wait(0.15);
  const Ref<Rect> mark = Find<Rect>("Seasonal/mark");
  // Shortly after the opening the mark is still above its place. A second later it rests at zero,
  // which is the drop.
  EXPECT_GT(mark->AnchoredPosition().y, 0);
  Wait(1);
  EXPECT_TRUE(mark->node->IsActive());
  EXPECT_EQ(mark->AnchoredPosition(), Vec2(0));
  // A drag that would move a scrolling map. The position stays at zero, although the layout put
  // the map at 200.
  Drag({3, 0}, {-3, 0});
  EXPECT_EQ(Vec2(map->node->LocalPosition()), Vec2(0));
  EXPECT_EQ(map->node->LocalScale().x, 2);
}

}  // namespace
}  // namespace test
