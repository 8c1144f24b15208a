/*
 * Offers two chapters as cards and leads from them to the map, hiding itself before the next
 * screen is shown. Clicks arrive through events that are hooked up as the carousel makes each
 * card, and the carousel's data is built anew on the first frame and at every `Show`.
 */
#include "game/menus/chapters/package_menu.h"

#include "game/dialogs/dialogs_manager.h"
#include "game/menus/main/main_menu.h"
#include "game/menus/map/map_menu.h"
#include "game/play/game_manager.h"
#include "game/play/location_starter.h"
#include "game/tutorial/tutorial_manager.h"

namespace game {

void PackageMenu::Describe(Type<PackageMenu>& type) {
  using M = PackageMenu;
  type.Inject(&M::Construct).Required("_mainMenu", &M::_mainMenu).Required("mapMenu", &M::mapMenu);
  type.Required("marketButton", &M::marketButton).Required("settingsButton", &M::settingsButton);
  type.Required("carouselView", &M::carouselView).Required("saleImage", &M::saleImage);
  type.Required("debugConsole", &M::debugConsole).Field("tutorialManager", &M::tutorialManager);
  type.Handler("OnMarketClicked", &M::OnMarketClicked).Handler("OnSettingClicked", &M::OnSettingClicked);
  type.Handler("BackButtonClicked", &M::BackButtonClicked).Handler("OnGameConsoleClicked", &M::OnGameConsoleClicked);
  type.Handler("OnPromoIconClicked", &M::OnPromoIconClicked);
}
REGISTER_COMPONENT(PackageMenu);

void PackageMenu::Construct(const GameConfig& gameConfig, LocationStarter& locationStarter,
                            AssetFactory& assetFactory) {
  _gameConfig = &gameConfig;
  _locationStarter = &locationStarter;
  _assetFactory = &assetFactory;
}

// Card by card, because the carousel makes more of them while it is scrolled.
void PackageMenu::OnCreated() {
  // Done on creation, ahead of the first frame, because `Setup` is called from there and the cards
  // it makes need their handlers.
  carouselView->CarouselCellInstantiated.Add(this, [this](PackageCell& card) {
    card.OnPackClicked.Add(this, &PackageMenu::OnPackClicked);
    card.OnBuyClicked.Add(this, &PackageMenu::OnCellBuyClicked);
  });
}

void PackageMenu::OnEnabled() { debugClickCounter = 0; }

void PackageMenu::OnFirstFrame() {
  // The shared system has to exist by now; it sets itself in its own `OnCreated`.
  SpecialOffersSystem::shared->RegisterListener(this);
  UpdateCarouselData();
  Log::Info("TUT__ MainMenu start");
}

void PackageMenu::Show() {
  node->SetActive(true);
  UpdateCarouselData();
}

void PackageMenu::UpdateCarouselData() {
  part1Pack = {.dataStorage = _gameConfig->GetPartInfo(GamePartType::Part_1), .isUnlocked = true, .isAvailable = true};
  // Availability and unlocking keep their default of false, so this card shows the locked icon and
  // cannot be pressed. Having no product, it shows no buy item either.
  part2Pack = {.dataStorage = _gameConfig->GetPartInfo(GamePartType::Part_2), .index = 1};
  // The cards read through `dataStorage` unchecked, so a missing chapter has to stop here.
  Require(part1Pack.dataStorage && part2Pack.dataStorage, "The configuration lacks one of the two chapters");
  carouselView->Setup({part1Pack, part2Pack});
}

void PackageMenu::OnPackClicked(GamePartType gamePartType) {
  Hide();
  mapMenu->ShowMap(gamePartType, true);
}

void PackageMenu::EnableUIButtons(bool enable) {
  marketButton->SetInteractable(enable);
  settingsButton->SetInteractable(enable);
}

void PackageMenu::OnMarketClicked() {
  // Both buttons go off, so that neither can open a second dialog over the first; the callback
  // given to the dialog turns them on again.
  EnableUIButtons(false);
  DialogsManager::ShowMarketDialog({this, [this] { EnableUIButtons(true); }});
}

void PackageMenu::OnSettingClicked() {
  EnableUIButtons(false);
  DialogsManager::ShowSettingDialog({this, [this](auto) { EnableUIButtons(true); }});
}

void PackageMenu::BackButtonClicked() {
  Hide();
  _mainMenu->Show(true);
}

void PackageMenu::OnGameConsoleClicked() {
  const int taps = Settings::Read<int>("debug.console_taps");
  // With a setting of 3, clicks 3, 6 and 9 show the console and those between hide it. At 0 the
  // console stays hidden, and the test on the left keeps the remainder from dividing by zero.
  debugConsole->SetActive(taps > 0 && ++debugClickCounter % taps == 0);
}

void PackageMenu::OnTutorialLocationEnded(GamePartType partType) {
  GameManager::shared->OnGameEndedEvent.Remove(this);
  Hide();
  mapMenu->ShowMap(partType, false);
}

}  // namespace game
