/*
 * Turns a chapter's saved progress into the state of its map's icons. Show compares the active
 * location with the one stored at the last showing, then starts a routine that fits the map to its
 * parent, updates the icons, scrolls to the active one and reports completion after the
 * animations. A tap passes through OnLocIconClicked to whoever listens to
 * OnLocationReadyToStartFromMap. MapHalloween reuses all this with the scroller switched off.
 */
#include "game/menus/map/map.h"

#include "core/debug/debug_data.h"
#include "core/sound/sound_manager.h"
#include "game/play/game_manager.h"
#include "game/play/location_starter.h"
#include "game/save/data_local_saver.h"

namespace game {

void Map::Describe(Type<Map>& type) {
  type.Needs<Rect>().Inject(&Map::Construct).Required("GamePartType", &Map::GamePartType);
  type.Required("icons", &Map::icons).Required("iconsSprites", &Map::iconsSprites);
  type.Field("comingSoonIcon", &Map::comingSoonIcon);
  type.AfterLoad([](Map& map) {
    map.tr = map.node->Get<Rect>();
    // Show and Showing index the icons without a check of their own, and Initialize takes a sprite
    // for every index.
    Require(!map.icons.empty(), "A map needs an icon");
    Require(map.iconsSprites.size() == map.icons.size(), "iconsSprites needs an entry for each icon");
  });
}
REGISTER_COMPONENT(Map);

void Map::Construct(AssetFactory& assetFactory, ResourceManager& resourceManager, LocationStarter& locationStarter,
                    const GameConfig& gameConfig) {
  _assetFactory = &assetFactory;
  _resourceManager = &resourceManager;
  _locationStarter = &locationStarter;
  _gameConfig = &gameConfig;
}

void Map::Show(bool isFromPackMenu, bool& isNewLocationOpened, Action onCompleted) {
  onShowCompleted = std::move(onCompleted);
  node->SetActive(true);
  if (scrollRect) {
    scrollRect->SetEnabled(true);
    scrollRect->content = tr;
  }

  const int activeLocation = DataLocalSaver::GetActiveLocName(Chapter());
  const std::string key = PREV_LAST_LOC_KEY + EnumName(GamePartType);
  prevActiveLocation = Prefs::GetInt(key, static_cast<int>(icons.at(0)->LocName));
  isNewLocationOpened = prevActiveLocation < activeLocation;
  // Stored at once, so a step forward is celebrated once: going from 1 to 2 sets the flag, and the
  // next showing compares 2 with 2 and does not.
  Prefs::SetInt(key, activeLocation);
  StartRoutine(Showing(isFromPackMenu, activeLocation, isNewLocationOpened));
}

Routine Map::Initialize() {
  isInit = true;
  mapSizeBeforeResizing = tr->Size();
  Log::Info("Before mapSizeBeforeResizing: ({}, {})", tr->Width(), tr->Height());
  co_await NextFrame();

  if (const Ref<Node> parent = node->Parent()) {
    // A map 2000 high in a parent 1000 high has its scale halved, and so fills the parent's
    // height.
    node->SetLocalScale(node->LocalScale() * (parent->box.Size().y / tr->Height()));
  }
  co_await NextFrame();

  Log::Info("After mapSizeBeforeResizing: ({}, {})", tr->Width(), tr->Height());
  // An icon at x 500 on a map 2000 wide gets 0.25, which Showing later hands to the scroller as
  // the place to go to.
  const auto placeOf = [this](const MapIcon& icon) { return icon.selTr->AnchoredPosition() / tr->Size(); };
  const int first = static_cast<int>(Chapter().startLocation);
  for (int i = 0; i < std::ssize(icons); ++i) {
    // Overwrites the names set in the asset. This relies on a chapter's LocName values being
    // consecutive and in the order of the icons: if the first is 10, the third icon gets 12.
    icons.at(i)->Initialize(placeOf(*icons.at(i)), iconsSprites.at(i), static_cast<LocName>(first + i));
  }
  if (comingSoonIcon) comingSoonIcon->Initialize(placeOf(*comingSoonIcon), {}, LocName::ComingSoon);
}

Routine Map::Showing(bool /*isFromMainMenu*/, int activeLocation, bool mapHasNewOpenedLocation) {
  co_await Initialize();

  const int count = static_cast<int>(icons.size());
  float total = 0, duration = 0;
  // With five icons and activeLocation 2, icons 0 and 1 are completed, 2 is active, and 3 and 4
  // are locked. If 2 is newly opened, icon 1 plays its completion and icon 2 its unlocking.
  for (int i = 0; i < count; ++i) {
    MapIcon& icon = *icons.at(i);
    const bool isActive = i == activeLocation;
    icon.UpdateItem(i < activeLocation, isActive, mapHasNewOpenedLocation && i == activeLocation - 1,
                    mapHasNewOpenedLocation && isActive, duration);
    // Idle and locked icons report 0, so this adds up the completion and the unlocking: 1 s and 2
    // s make a wait of 3 s.
    total += duration;
    icon.clickedCallback.Clear();
    icon.clickedCallback.Add(this, &Map::OnLocIconClicked);
  }
  if (comingSoonIcon) {
    // One past the last index means that the whole chapter is completed, and no ordinary icon is
    // active.
    const bool isReached = activeLocation == count;
    comingSoonIcon->UpdateItem(false, isReached, false, isReached && mapHasNewOpenedLocation, duration);
    comingSoonIcon->clickedCallback.Add(this, &Map::OnLocIconClicked);
  }

  // When the chapter is completed activeLocation equals count, so the index is held to the last
  // icon.
  NavigateTo(icons.at(std::min(activeLocation, count - 1))->percentPosOnMap.x);
  if (mapHasNewOpenedLocation) SoundManager::PlayMapIconUnlockedSound();
  co_await Seconds(total);
  onShowCompleted();
}

void Map::OnLocIconClicked(LocName locName) {
  // Interaction starts out disabled, so taps are ignored until EnableInteraction(true) is called.
  if (!isInteractionEnabled || locName == LocName::ComingSoon) return;
  isInteractionEnabled = false;
  if (DebugDataContainer::IsDebugEnabled) {
    // In debug mode the tapped icon only triggers the start: the chapter and location come from
    // the debug data.
    OnLocationReadyToStartFromMap.Invoke(DebugDataContainer::currentGamePartType, DebugDataContainer::currentLocation);
  } else {
    OnLocationReadyToStartFromMap.Invoke(GamePartType, locName);
  }
}

void Map::StartLocation(core::GamePartType gamePartType, Ref<location::Location> location) {
  GameManager::shared->StartGame(gamePartType, location);
}

void Map::NavigateTo(float percent) {
  if (scrollRect && scrollRect->IsEnabled()) scrollRect->SetValue(percent);
}

void Map::RepositionIcon(Ref<Rect> rt) const {
  rt->SetAnchoredPosition(rt->AnchoredPosition() / mapSizeBeforeResizing * rt->Size());
}

const PartInfo& Map::Chapter() const {
  const PartInfo* chapter = _gameConfig->GetPartInfo(GamePartType);
  Require(chapter != nullptr, "The map's chapter is not in the configuration");
  return *chapter;
}

void MapHalloween::Describe(Type<MapHalloween>& type) { type.Base<Map>(); }
REGISTER_COMPONENT(MapHalloween);

void MapHalloween::Show(bool isFromPackMenu, bool& isNewLocationOpened, Action onCompleted) {
  Map::Show(isFromPackMenu, isNewLocationOpened, std::move(onCompleted));
  isOpenedFromPackMenu = isFromPackMenu;
  // Has to follow the base call, which switches the scroller on. The base's routine waits for
  // frames before it navigates, so NavigateTo finds the scroller off and leaves the map where it
  // is.
  if (scrollRect) scrollRect->SetEnabled(false);
}

// More than once, because it is given its parent and fitted over the first frames.
Routine MapHalloween::StayCentred() {
  tr->SetAnchoredPosition({0, 0});
  co_await NextFrame();
  tr->SetAnchoredPosition({0, 0});
  co_await Seconds(0.1);
  tr->SetAnchoredPosition({0, 0});
}

}  // namespace game
