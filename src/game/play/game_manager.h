#pragma once

#include "core/camera/camera_provider.h"
#include "core/config/global_resources_store.h"
#include "game/analytics/loc_play_time_tracker.h"
#include "game/play/game.h"

namespace game {

class HintsController;
class UIGamePlay;

/// The way into and out of a location. It sets up the camera and the interface for one play at a time, and tells the
/// menus when that is over.
class GameManager : public Behaviour {
 public:
  /// The main scene's.
  static inline Ref<GameManager> shared;

  static void Describe(Type<GameManager>& type);
  void Construct(GlobalResourcesStore& globalResourcesStore, CameraProvider& cameraProvider);

  void StartGame(GamePartType gamePartType, Ref<location::Location> loadedLocation);
  /// Quits the play. What was found stays saved.
  void BackButtonClicked();
  void OpenMap(GamePartType gamePartType, bool isFromPacksMenu);

  /// The play was finished or quit; with the chapter that it belonged to.
  Event<GamePartType> OnGameEndedEvent;

  Ref<UIGamePlay> uiGamePlay;
  Ref<HintsController> hintsController;
  Ref<Game> gameMain;
  /// The edges of the interface between which a location is laid out.
  Ref<Node> topLocPos, bottomLocPos;

  /// Nothing before the first play.
  Ref<Game> game;
  /// Null in a replay.
  std::unique_ptr<LocPlayTimeTracker> locPlayTimeTracker;

 private:
  void OnCreated() override;
  void OnFirstFrame() override;

  void OnLocationReady(Ref<location::Location> location);
  void OnGameEnded(Ref<location::Location> location);

  GlobalResourcesStore* _globalResourcesStore = nullptr;
  CameraProvider* _cameraProvider = nullptr;
  GamePartType _currentGamePartTypeActive = GamePartType::Part_1;
};

}  // namespace game
