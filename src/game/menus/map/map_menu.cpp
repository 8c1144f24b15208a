/*
 * Holds one chapter's map at a time and leads from it into a location and back. ShowMap loads the
 * map, OnMapLoaded places and shows it, and a tap arrives at OnLocationReadyToStart, which starts
 * the location and hides the menu. When the game ends, OnGameEnded shows that chapter's map again.
 * isLoading covers both the loading of a map and the start of a location, and blocks the buttons
 * meanwhile.
 */
#include "game/menus/map/map_menu.h"

#include "core/debug/debug_data.h"
#include "game/ads/ads_manager.h"
#include "game/analytics/analytics_control.h"
#include "game/dialogs/dialogs_manager.h"
#include "game/market/special_offer_dialog.h"
#include "game/menus/chapters/package_menu.h"
#include "game/menus/main/main_menu.h"
#include "game/play/game_manager.h"
#include "game/play/location_starter.h"
#include "game/tutorial/tutorial_manager.h"

namespace game {

void MapMenu::Describe(Type<MapMenu>& type) {
  type.Inject(&MapMenu::Construct).Required("mainMenu", &MapMenu::mainMenu).Required("packsMenu", &MapMenu::packsMenu);
  type.Required("scrollRect", &MapMenu::scrollRect).Required("mapsParent", &MapMenu::mapsParent);
  type.Required("defaultScrollContent", &MapMenu::defaultScrollContent).Required("debugCanvas", &MapMenu::debugCanvas);
  type.Required("tutorialManager", &MapMenu::tutorialManager).Field("specialOfferDialog", &MapMenu::specialOfferDialog);
  type.Handler("BackClicked", &MapMenu::BackClicked).Handler("RateBtnClicked", &MapMenu::RateBtnClicked);
}
REGISTER_COMPONENT(MapMenu);

void MapMenu::Construct(AdsManager& adsManager, AssetFactory& assetFactory, AnalyticsControl& analyticsControl,
                        const GameConfig& gameConfig, LocationStarter& locationStarter, const GameGeneralTexts& texts) {
  _adsManager = &adsManager;
  _assetFactory = &assetFactory;
  _analyticsControl = &analyticsControl;
  _gameConfig = &gameConfig;
  _locationStarter = &locationStarter;
  _texts = &texts;
}

void MapMenu::OnEnabled() { debugCanvas->SetActive(DebugDataContainer::IsDebugEnabled); }

void MapMenu::OnDisabled() {
  if (debugCanvas) debugCanvas->SetActive(false);
}

void MapMenu::ShowMap(GamePartType type, Action OnBackClicked, bool isFromPackMenu) {
  // Must precede the change of _gamePartType, because ReleaseMap derives the old map's key from
  // it.
  ReleaseMap();
  OnBackClickedHandler = std::move(OnBackClicked);
  node->SetActive(true);
  _gamePartType = type;
  // With debugging on, a map that is not opened from the pack menu is not loaded: BackClicked runs
  // the handler stored just above.
  if (!isFromPackMenu && DebugDataContainer::IsDebugEnabled) {
    BackClicked();
    return;
  }

  const std::string key = GameConfig::GetMapAddressableKey(type);
  const auto loaded = [=, this](Ref<Map> map, const std::string& error) {
    // Cleared first, since BackClicked returns without effect while it is set.
    isLoading = false;
    if (map) return OnMapLoaded(map, isFromPackMenu);
    Log::Error("The map {} failed to load: {}", key, error);
    BackClicked();
    DialogsManager::ShowErrorDialog(_texts->locationLoadingErrorText.Get());
  };
  // Set before the request, so that even a callback that runs at once leaves it false.
  isLoading = true;
  _assetFactory->LoadAssetWithLoadingScreen<Map>(key, {this, loaded}, mapsParent);
}

void MapMenu::OnMapLoaded(Ref<Map> map, bool isFromPackMenu) {
  currentOpenedMap = map;
  map->node->SetParent(mapsParent, false);
  map->node->SetLocalScale(Vec3(1));
  map->node->Get<Rect>()->SetAnchoredPosition({0, 0});
  // Before Show, which makes the map the content of this scroller.
  map->SetScroller(scrollRect);
  map->OnLocationReadyToStartFromMap.Add(this, &MapMenu::OnLocationReadyToStart);
  map->Show(isFromPackMenu, mapHasNewLocationOpened, {this, [=, this] { ShowDialogs(isFromPackMenu, map); }});
  // While this is set, BackClicked and RateBtnClicked do nothing. ReleaseMap clears it.
  isPartEndDue = HasPartJustEnded(*map);
}

void MapMenu::OnLocationReadyToStart(GamePartType /*partType*/, LocName locName) {
  // Sets the flag and tests its old value in one step, so a second request is dropped while the
  // first is pending. Both callbacks clear it.
  if (std::exchange(isLoading, true)) return;
  const auto started = [=, this](Ref<location::Location> location) {
    isLoading = false;
    GameManager::shared->OnGameEndedEvent.Add(this, &MapMenu::OnGameEnded);
    Hide();
    if (locName == LocName::Tutorial) tutorialManager->StartTutorial(location);
  };
  const auto failed = [this](const std::string& message) {
    isLoading = false;
    DialogsManager::ShowErrorDialog(message);
    // The map stopped taking taps when this one was made, and without this the player could not
    // try again.
    if (currentOpenedMap) currentOpenedMap->EnableInteraction(true);
  };
  _locationStarter->StartLocation(locName, {this, started}, {this, failed});
}

void MapMenu::OnGameEnded(GamePartType partType) {
  Log::Info("BG_MAP_ OnGameEnded partType: {}", EnumName(partType));
  // Each successful start adds the subscription, so it is taken away here, before the next one.
  GameManager::shared->OnGameEndedEvent.Remove(this);
  ShowMap(partType, false);
}

void MapMenu::Hide() {
  ReleaseMap();
  node->SetActive(false);
}

void MapMenu::ReleaseMap() {
  isPartEndDue = false;
  // Map::Show had pointed the scroller at the map's own Rect, which is about to be released.
  scrollRect->content = defaultScrollContent;
  // Empties the field as it reads it, so a second call, such as ShowMap after Hide, releases
  // nothing.
  if (const Ref<Map> map = std::exchange(currentOpenedMap, {})) {
    _assetFactory->ReleaseAsset(GameConfig::GetMapAddressableKey(_gamePartType), map->node);
  }
}

void MapMenu::BackClicked() {
  if (isLoading || isPartEndDue) return;
  Hide();
  // Taken out before it is called, so a handler that opens a map again can store a new one. It
  // serves once: with none stored, back leads to the packs menu.
  const Action back = std::exchange(OnBackClickedHandler, {});
  back ? back() : packsMenu->Show();
}

void MapMenu::RateBtnClicked() {
  if (!isLoading && !isPartEndDue) DialogsManager::ShowRateDialog();
}

}  // namespace game
