#pragma once

#include "core/loading/asset_factory.h"
#include "game/game_base.h"
#include "game/menus/map/map.h"

namespace game {

class AdsManager;
class AnalyticsControl;
class LocationStarter;
class MainMenu;
class PackageMenu;
class SpecialOfferDialog;
class TutorialManager;
struct GameGeneralTexts;

/// The screen that holds a chapter's map. It starts the location that is tapped, comes back when that has ended, and
/// then shows at most one dialog or advertisement.
class MapMenu : public Behaviour {
 public:
  static void Describe(Type<MapMenu>& type);
  void Construct(AdsManager& adsManager, AssetFactory& assetFactory, AnalyticsControl& analyticsControl,
                 const GameConfig& gameConfig, LocationStarter& locationStarter, const GameGeneralTexts& texts);

  /// From a menu, nothing follows but the end of a chapter. Back leads to the chapters unless `OnBackClicked` is given,
  /// and so does a map that cannot be loaded.
  void ShowMap(GamePartType type, Action OnBackClicked, bool isFromPackMenu);
  void ShowMap(GamePartType type, bool isFromPackMenu) { ShowMap(type, {}, isFromPackMenu); }
  void Hide();

  virtual void OnLocationReadyToStart(GamePartType partType, LocName locName);
  void BackClicked();
  void RateBtnClicked();

  /// Whether one of them is completed and the location after it is not.
  static bool IsOneOfLocationsIsJustCompleted(std::initializer_list<LocName> locNames);

 private:
  void OnEnabled() override;
  void OnDisabled() override;

  void OnMapLoaded(Ref<Map> map, bool isFromPackMenu);
  void ReleaseMap();
  void OnGameEnded(GamePartType partType);

  // post_level_dialogs.cpp
  bool HasNews() const;
  bool HasPartJustEnded(const Map& map) const;
  void ShowDialogs(bool isFromMainMenu, Ref<Map> map);
  void ShowAfterLevel();
  void LeaveCompletedPart(GamePartType partType);

  Ref<Node> debugCanvas;
  Ref<MainMenu> mainMenu;
  Ref<TutorialManager> tutorialManager;
  Ref<PackageMenu> packsMenu;
  Ref<SpecialOfferDialog> specialOfferDialog;
  Ref<Node> mapsParent;
  Ref<Rect> defaultScrollContent;
  Ref<ScrollView> scrollRect;

  Action OnBackClickedHandler;
  GamePartType _gamePartType = GamePartType::Part_1;
  bool mapHasNewLocationOpened = false;
  [[maybe_unused]] bool isSpecialOfferShown = false;
  /// A map or a location is on its way, and the screen must stay as it is until that has come or failed.
  bool isLoading = false;
  /// The map is celebrating the end of its chapter. That is told only once, so the player must stay for it.
  bool isPartEndDue = false;
  Ref<Map> currentOpenedMap;

  AdsManager* _adsManager = nullptr;
  AssetFactory* _assetFactory = nullptr;
  AnalyticsControl* _analyticsControl = nullptr;
  const GameConfig* _gameConfig = nullptr;
  LocationStarter* _locationStarter = nullptr;
  const GameGeneralTexts* _texts = nullptr;
};

}  // namespace game
