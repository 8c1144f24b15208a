/*
 * Picks what follows when the player is back on the map, judging by the saved progress.
 * `ShowDialogs` is the way in: the end of a chapter takes precedence and leads to
 * `LeaveCompletedPart` through its dialog, and otherwise `ShowAfterLevel` may show one thing more.
 * The two paths exclude each other, and the map is opened to touch only on the second.
 */
#include "game/ads/ads_manager.h"
#include "game/analytics/analytics_control.h"
#include "game/dialogs/dialogs_manager.h"
#include "game/menus/chapters/package_menu.h"
#include "game/menus/main/main_menu.h"
#include "game/menus/map/map_menu.h"
#include "game/save/data_local_saver.h"

// What follows once the map has shown the player's progress.

namespace game {

// Relies on locations being numbered in story order, since the next one is found by adding 1. Once
// that next one is completed too the answer turns false, so a replay of an old location does not
// bring its dialog back.
bool MapMenu::IsOneOfLocationsIsJustCompleted(std::initializer_list<LocName> locNames) {
  return std::ranges::any_of(locNames, [](LocName locName) {
    const auto next = static_cast<LocName>(static_cast<int>(locName) + 1);
    return DataLocalSaver::IsLocationCompleted(locName) && !DataLocalSaver::IsLocationCompleted(next);
  });
}

// The tutorial's completion is followed by nothing.
bool MapMenu::HasNews() const {
  // An index of 1 means that the tutorial alone is completed.
  return mapHasNewLocationOpened && DataLocalSaver::GetActiveLocNameEndToEndIndex() != 1;
}

bool MapMenu::HasPartJustEnded(const Map& map) const {
  const PartInfo& part = *_gameConfig->GetPartInfo(map.GamePartType);
  // The active position equals the chapter's length when all of it is completed: with 5 locations,
  // 4 completed give 4 and the test fails, 5 give 5 and it holds.
  return HasNews() && DataLocalSaver::GetActiveLocName(part) >= part.LocationsCount();
}

void MapMenu::ShowDialogs(bool isFromMainMenu, Ref<Map> map) {
  if (isPartEndDue) {
    const PartInfo& part = *_gameConfig->GetPartInfo(map->GamePartType);
    const GamePartType type = part.partType;
    DialogsManager::ShowPartCompletedDialog(part, {this, [=, this](auto) { LeaveCompletedPart(type); }});
    return;
  }
  // For good, so that no dialog has to give the map back.
  map->EnableInteraction(true);
  if (HasNews() && !isFromMainMenu) ShowAfterLevel();
}

void MapMenu::ShowAfterLevel() {
  // The first match wins, so the order is the priority; an advertisement is considered only when
  // no story point has claimed the moment.
  if (!DataLocalSaver::IsAppRated() && IsOneOfLocationsIsJustCompleted({LocName::Robbery, LocName::Gates})) {
    DialogsManager::ShowRateDialog();
  } else if (IsOneOfLocationsIsJustCompleted({LocName::Awakening})) {
    DialogsManager::ShowFacebookDialog();
  } else if (IsOneOfLocationsIsJustCompleted({LocName::Forensic})) {
    DialogsManager::ShowOneTimeOfferDialog(MarketName::Coin_OneTimeOffer1000, MarketName::Coin_6);
  } else if (_analyticsControl->IsAppFree() && !DataLocalSaver::IsAdsRemoved() && _adsManager->IsInterstitialLoaded()) {
    _adsManager->ShowInterstitial([] {
      if (IsOneOfLocationsIsJustCompleted({LocName::HermitsHouse})) DialogsManager::ShowRemoveAdsDialog();
    });
  }
}

void MapMenu::LeaveCompletedPart(GamePartType partType) {
  Hide();
  if (partType == _gameConfig->finalPartType) {
    packsMenu->Hide();
    mainMenu->Show(true);
    mainMenu->ShowOtherGamesPanel();
  } else {
    // The list is shown before it is scrolled, to the entry numbered one above the completed
    // chapter.
    packsMenu->Show();
    packsMenu->ScrollToPart(static_cast<int>(partType) + 1);
  }
}

}  // namespace game
