/*
 * Declares the chapter menu, which owns the data of its two cards and refers to the screens it
 * leads to. As a listener to the offers system it shows the sale image from the announcement of an
 * offer until its end.
 */
#pragma once

#include "core/loading/asset_factory.h"
#include "game/game_base.h"
#include "game/market/special_offers_system.h"
#include "game/menus/chapters/package_cell.h"

namespace game {

// Names are enough here, since the members are only references and pointers; the source file
// includes the full types.
class LocationStarter;
class MainMenu;
class MapMenu;
class TutorialManager;

/// The screen on which a chapter is picked from a carousel of cards.
class PackageMenu : public Behaviour, public ISpecialOfferListener {
 public:
  static void Describe(Type<PackageMenu>& type);
  // Keeps the addresses of all three, so they have to outlive the menu.
  void Construct(const GameConfig& gameConfig, LocationStarter& locationStarter, AssetFactory& assetFactory);

  void Show();
  void Hide() { node->SetActive(false); }
  // The enum's number is the scroll target, so its numbering has to match the order of the cards.
  void ScrollToPart(GamePartType gamePartType) { ScrollToPart(static_cast<int>(gamePartType)); }
  void ScrollToPart(int partIndex) { carouselView->Scroller->ScrollTo(static_cast<float>(partIndex), 0.1f); }
  void EnableUIButtons(bool enable);

  void OnPackClicked(GamePartType gamePartType);
  /// No chapter is for sale.
  void OnCellBuyClicked(const Product* product) {}
  void OnMarketClicked();
  void OnSettingClicked();
  void BackButtonClicked();
  void OnGameConsoleClicked();
  void OnPromoIconClicked() {}
  void OnTutorialLocationEnded(GamePartType partType);

  // The image is the same for every offer; the product's name plays no part.
  void OnActivated(MarketName iapProdName) override { saleImage->node->SetActive(true); }
  void OnTimeTicked(int secondsLeft) override {}
  void OnFinished() override { saleImage->node->SetActive(false); }

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnFirstFrame() override;

  void UpdateCarouselData();

  Ref<MainMenu> _mainMenu;
  Ref<MapMenu> mapMenu;
  Ref<Button> marketButton, settingsButton;
  Ref<PackageCarouselView> carouselView;
  Ref<Image> saleImage;
  Ref<TutorialManager> tutorialManager;
  Ref<Node> debugConsole;

  PackageDataAdapter part1Pack, part2Pack;
  const GameConfig* _gameConfig = nullptr;
  LocationStarter* _locationStarter = nullptr;
  AssetFactory* _assetFactory = nullptr;
  // Starts from 0 whenever the menu is enabled.
  int debugClickCounter = 0;
};

}  // namespace game
