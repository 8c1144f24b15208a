#pragma once

#include "core/coins/resource_manager.h"
#include "core/config/game_config.h"
#include "core/loading/asset_factory.h"
#include "game/menus/map/map_icon.h"

namespace location {
class Location;
}

namespace game {

class LocationStarter;

/// The map of one chapter: a wide picture with an icon for each location. An instance is shown once. The first showing
/// after a location was completed celebrates that, and unlocks the next.
class Map : public Behaviour {
 public:
  /// With the chapter's name: the active icon's index at the last showing.
  static constexpr const char* PREV_LAST_LOC_KEY = "prev_las_loc_opened_";

  static void Describe(Type<Map>& type);
  void Construct(AssetFactory& assetFactory, ResourceManager& resourceManager, LocationStarter& locationStarter,
                 const GameConfig& gameConfig);

  /// `isNewLocationOpened` is set at once. `onCompleted` runs when the icons' animations have had their time.
  virtual void Show(bool isFromPackMenu, bool& isNewLocationOpened, Action onCompleted);
  /// Takes no further tap until someone enables the map again.
  virtual void OnLocIconClicked(LocName locName);
  virtual void StartLocation(core::GamePartType gamePartType, Ref<location::Location> location);

  void EnableInteraction(bool enable) { isInteractionEnabled = enable; }
  void SetScroller(Ref<ScrollView> scroller) { scrollRect = scroller; }
  /// From 0 at the left end to 1 at the right.
  void NavigateTo(float percent);
  void RepositionIcon(Ref<Rect> rt) const;

  /// In the order of the story, from the chapter's first location.
  std::vector<Ref<MapIcon>> icons;
  /// One for each icon; `none` leaves an icon its own picture.
  std::vector<Sprite> iconsSprites;
  Ref<MapIconComingSoon> comingSoonIcon;
  core::GamePartType GamePartType = core::GamePartType::Part_1;
  Event<core::GamePartType, LocName> OnLocationReadyToStartFromMap;
  Ref<ScrollView> scrollRect;
  bool isInteractionEnabled = false;

 protected:
  virtual Routine Initialize();
  virtual Routine Showing(bool isFromMainMenu, int activeLocation, bool mapHasNewOpenedLocation);

  Ref<Rect> tr;

 private:
  const PartInfo& Chapter() const;

  Action onShowCompleted;
  bool isInit = false;
  int prevActiveLocation = 0;
  Vec2 mapSizeBeforeResizing{0};
  AssetFactory* _assetFactory = nullptr;
  ResourceManager* _resourceManager = nullptr;
  LocationStarter* _locationStarter = nullptr;
  const GameConfig* _gameConfig = nullptr;
};

/// A seasonal map that fits the screen: it stays in the middle and does not scroll.
class MapHalloween : public Map {
 public:
  static void Describe(Type<MapHalloween>& type);
  void Show(bool isFromPackMenu, bool& isNewLocationOpened, Action onCompleted) override;

  bool isOpenedFromPackMenu = false;

 private:
  void OnFirstFrame() override { StartRoutine(StayCentred()); }
  Routine StayCentred();
};

}  // namespace game
