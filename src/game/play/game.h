#pragma once

#include "core/camera/camera_provider.h"
#include "core/loading/asset_factory.h"
#include "game/analytics/location_metrics_tracker.h"
#include "game/game_base.h"
#include "location/location.h"

namespace game {

class GameManager;

/// Runs a location from its loading to its release: restores and saves what is found, and reveals the clue when
/// everything is. A location that was completed before is a replay, which counts anew and saves nothing.
class Game : public Behaviour {
 public:
  using LocationRef = Ref<location::Location>;

  static void Describe(Type<Game>& type);
  void Construct(CameraProvider& cameraProvider, AssetFactory& assetFactory, NarrativeProvider& narrativeProvider);

  virtual void InitGame(LocationRef loadedLocation);
  void LoadGame(LocationRef loc, Callback<LocationRef> onReady, Callback<LocationRef> onFinished);
  /// Ends the play without saving. Does nothing when there is none.
  void FinishGame();

  void ItemFoundCallback(Ref<location::Findable> item, bool isFirstFound);
  void ActivateLastItemIfReady();
  bool IsItemFound(int index) const;
  static bool AreAllItemsFound(int state, int mask) { return state == mask; }

  /// Tests false between plays.
  LocationRef Location() const { return running; }
  bool IsAlreadyCompleted() const { return isAlreadyCompleted; }

  /// The opening is over, and the player has control.
  bool IsLocationStarted = false;
  Ref<LocationMetricsTracker> locMetricsTracker;
  /// The location is initialized, and about to open.
  Callback<LocationRef> OnReadyCallback;
  /// The location has been released.
  Callback<LocationRef> OnGameFinished;

 protected:
  virtual Routine WaitAndInitGame();
  virtual void OnLocationEnded(LocationRef location, bool isClueFound);
  virtual void SaveItemFound(Ref<location::Findable> item);
  virtual void ActivateLastItem();

 private:
  void OnCreated() override;

  void LoadData();
  void RestoreFinds();
  void SaveData(bool isLocCompleted);
  void OnLocationStarted();
  Routine WaitForGameStartAndActivate();
  Routine CloseLineLeftOpen();

  Ref<GameManager> gm;
  CameraProvider* _cameraProvider = nullptr;
  Ref<AssetFactory> _assetFactory;
  Ref<NarrativeProvider> _narrativeProvider;

  LocationRef running;
  bool isAlreadyCompleted = false;
  /// A bit for each hidden object that is found; and one for each that there is.
  int locationState = 0;
  int showLastElementCondition = 0;
  bool isLastElementActivated = false;
};

}  // namespace game
