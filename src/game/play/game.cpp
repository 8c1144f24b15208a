/*
 * Carries one play from the loaded location to its release. `LoadGame` keeps the two callbacks and
 * starts a routine that initializes the location, restores the finds and announces that it is
 * ready before the opening runs. Each find sets a bit in `locationState`, and once that equals the
 * full mask the last element is revealed. Both the location's own end and a quit go through
 * `FinishGame`. `running` marks a play in progress, and handlers that may be called late return
 * when it is empty.
 */
#include "game/play/game.h"

#include "game/analytics/analytics_logger.h"
#include "game/hud/ui_game_play.h"
#include "game/play/game_manager.h"
#include "game/save/data_local_saver.h"

namespace game {
namespace {

/// The saved state has 32 bits, and further objects share them.
int BitOf(int index) { return static_cast<int>(1u << (static_cast<unsigned>(index) % 32)); }

}  // namespace

using location::Findable;

void Game::Describe(Type<Game>& type) {
  type.Inject(&Game::Construct).Required("locMetricsTracker", &Game::locMetricsTracker);
  type.Handler("ActivateLastItemIfReady", &Game::ActivateLastItemIfReady).Handler("FinishGame", &Game::FinishGame);
  type.Bool("IsLocationStarted", &Game::IsLocationStarted);
}
REGISTER_COMPONENT(Game);

void Game::Construct(CameraProvider& cameraProvider, AssetFactory& assetFactory, NarrativeProvider& narrativeProvider) {
  _cameraProvider = &cameraProvider;
  _assetFactory = assetFactory;
  _narrativeProvider = narrativeProvider;
}

void Game::OnCreated() { gm = GameManager::shared; }

void Game::LoadGame(LocationRef loc, Callback<LocationRef> onReady, Callback<LocationRef> onFinished) {
  OnReadyCallback = std::move(onReady);
  OnGameFinished = std::move(onFinished);
  InitGame(loc);
}

void Game::InitGame(LocationRef loadedLocation) {
  running = loadedLocation;
  IsLocationStarted = false;
  isLastElementActivated = false;
  // Read once, before this play can save anything, so the play that completes a location still
  // counts as a first one for saving and for the analytics.
  isAlreadyCompleted = DataLocalSaver::IsLocationCompleted(running->LocName());
  StartRoutine(WaitAndInitGame());
}

Routine Game::WaitAndInitGame() {
  running->node->SetActive(true);
  co_await Seconds(0.1);

  running->Init();
  // Has to come before the loop, which tells each item from the loaded bits whether it was found.
  LoadData();
  for (int index = 0; const Ref<Findable>& item : running->findableItems) {
    item->Initialize(index, IsItemFound(index), running->node);
    item->OnItemFound.Add(this, &Game::ItemFoundCallback);
    ++index;
  }
  if (isAlreadyCompleted) {
    // The items have already been given their saved state; clearing the bits only now makes the
    // count towards the last element start from nothing.
    locationState = 0;
  } else {
    RestoreFinds();
  }

  // Both handlers are in place before the opening begins, so neither signal can be missed. The
  // ready callback also comes first, which lets the interface be set up for the location by then.
  running->OnLocStartedCallback.Add(this, &Game::OnLocationStarted);
  running->OnLocEndedCallback.Add(this, &Game::OnLocationEnded);
  OnReadyCallback(running);
  co_await running->LocStartPoint();
}

void Game::LoadData() {
  showLastElementCondition = 0;
  // Three objects give 1 | 2 | 4 = 7. A saved state of 13 is then cut to 5, which means that
  // objects 0 and 2 are found.
  for (int index = 0; index < std::ssize(running->findableItems); ++index) showLastElementCondition |= BitOf(index);
  // A bit that belongs to no object would keep the state from ever being complete.
  locationState = DataLocalSaver::GetLocationState(running->LocName()) & showLastElementCondition;
}

// Also covers a play that was quit after the last find but before completion: all bits are set
// again, so the closing check asks for the last element at once instead of waiting for a find that
// cannot come.
void Game::RestoreFinds() {
  for (const Ref<Findable>& item : running->findableItems) {
    if (!item->IsFound()) continue;
    SaveItemFound(item);
    item->SetCurrentlyFound(true);
  }
  ActivateLastItemIfReady();
}

bool Game::IsItemFound(int index) const { return (locationState & BitOf(index)) != 0; }

void Game::OnLocationStarted() {
  if (!running) return;
  IsLocationStarted = true;
  locMetricsTracker->LocationStarted(running);
  if (isAlreadyCompleted) {
    AnalyticsLogger::logLevelStartedReplay(running->LocName());
  } else {
    AnalyticsLogger::logLevelStarted(running->LocName());
  }
  // A replay begins with an empty state, so this is shown there as well, unless the location has
  // no objects.
  if (!AreAllItemsFound(locationState, showLastElementCondition)) gm->uiGamePlay->ShowScrollingAllTheElements();
}

void Game::ItemFoundCallback(Ref<Findable> item, bool /*isFirstFound*/) {
  if (!running) return;
  // The bit must be set before the check that follows, which reads the same state.
  SaveItemFound(item);
  ActivateLastItemIfReady();
  AnalyticsLogger::LogItemFound(running->LocName(), running->LocTextData().hintsData.at(item->Index()).itemName);
}

void Game::SaveItemFound(Ref<Findable> item) {
  // Setting a bit that is already set changes nothing, so restoring a find or reporting it twice
  // does no harm.
  locationState |= BitOf(item->Index());
  SaveData(/*isLocCompleted=*/false);
}

void Game::SaveData(bool isLocCompleted) {
  if (isAlreadyCompleted) return;
  const LocName name = running->LocName();
  DataLocalSaver::SaveLocationState(name, locationState);
  // Completion is never taken back: a find passes false here, and a flag that was saved as true
  // stays true.
  DataLocalSaver::SaveLocationCompleted(name, isLocCompleted || DataLocalSaver::IsLocationCompleted(name));
}

void Game::ActivateLastItemIfReady() {
  if (running && !isLastElementActivated && AreAllItemsFound(locationState, showLastElementCondition)) {
    ActivateLastItem();
  }
}

void Game::ActivateLastItem() { StartRoutine(WaitForGameStartAndActivate()); }

// Finds can be complete before the opening is over, as after a restore, so the reveal waits for
// the player to have control. The flag is set only after that wait, which is why several of these
// routines may be waiting at once and only the first goes on.
Routine Game::WaitForGameStartAndActivate() {
  co_await Until([this] { return IsLocationStarted; });
  if (std::exchange(isLastElementActivated, true)) co_return;  // It was asked for twice during the opening.
  // The play is remembered with the callback. If it has been quit by the time the callback runs,
  // or another has begun, `running` no longer matches and nothing is activated.
  gm->uiGamePlay->ShowItemForClue({this, [this, revealed = running] {
                                     if (running && running == revealed) running->ActivateLastElement();
                                   }});
}

void Game::OnLocationEnded(LocationRef /*location*/, bool isClueFound) {
  if (!running) return;
  // Tracking, saving and logging all need `running`, so they come before `FinishGame` empties it.
  locMetricsTracker->LocationFinished(running);
  SaveData(isClueFound);
  if (isAlreadyCompleted) {
    AnalyticsLogger::logLevelCompletedReplay(running->LocName());
  } else {
    AnalyticsLogger::logLevelCompleted(running->LocName());
  }
  FinishGame();
}

void Game::FinishGame() {
  if (!running) return;
  // Ends an opening or a pending reveal when the player quits in the middle. It must stay ahead of
  // `CloseLineLeftOpen`, which would otherwise be stopped along with the rest.
  StopAllRoutines();
  IsLocationStarted = false;
  // Emptied before any callback runs, so a second call from within one returns at once; `ended`
  // keeps the reference for the release and for the listener.
  const LocationRef ended = std::exchange(running, {});
  _assetFactory->ReleaseAsset(EnumName(ended->LocName()), ended->node);
  StartRoutine(CloseLineLeftOpen());
  OnGameFinished(ended);
  _cameraProvider->CameraFocuser().KillTweens();
  _cameraProvider->CameraFocuser().ResetCamera();
}

// A line can open behind the quit dialog, and the speech panels outlast the location.
Routine Game::CloseLineLeftOpen() {
  co_await NextFrame();  // By then the location is gone, and cannot answer with its next line.
  _narrativeProvider->CloseOpenLine();
}

}  // namespace game
