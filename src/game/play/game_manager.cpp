/*
 * Wraps the interface and the camera around each play. `StartGame` covers the screen and hands the
 * location to `Game` with two callbacks: `OnLocationReady` lifts the cover and connects the
 * interface, the hints and the timer, and `OnGameEnded` undoes the setup and tells the menus. The
 * chapter is remembered in between, because the callbacks carry only the location.
 */
#include "game/play/game_manager.h"

#include "core/sound/sound_manager.h"
#include "game/hints/hints_controller.h"
#include "game/hud/ui_game_play.h"

namespace game {

using location::Location;

void GameManager::Describe(Type<GameManager>& type) {
  type.Inject(&GameManager::Construct)
      .Required("uiGamePlay", &GameManager::uiGamePlay)
      .Required("hintsController", &GameManager::hintsController)
      .Required("gameMain", &GameManager::gameMain)
      .Required("topLocPos", &GameManager::topLocPos)
      .Required("bottomLocPos", &GameManager::bottomLocPos);
  type.Handler("BackButtonClicked", &GameManager::BackButtonClicked)
      .HandlerWith<GamePartType>("OpenMap", [](GameManager& self, GamePartType part) { self.OpenMap(part, false); });
}
REGISTER_COMPONENT(GameManager);

void GameManager::Construct(GlobalResourcesStore& globalResourcesStore, CameraProvider& cameraProvider) {
  _globalResourcesStore = &globalResourcesStore;
  _cameraProvider = &cameraProvider;
}

void GameManager::OnCreated() {
  if (shared) {
    SetEnabled(false);  // The first one stays in charge.
  } else {
    // `Game` picks this reference up in its own `OnCreated`, and the location starter goes through
    // it too.
    shared = this;
  }
}

void GameManager::OnFirstFrame() { _globalResourcesStore->SetLocationsConstraint(bottomLocPos, topLocPos); }

void GameManager::StartGame(GamePartType gamePartType, Ref<Location> loadedLocation) {
  _currentGamePartTypeActive = gamePartType;
  _cameraProvider->SetNewOriginSize(_globalResourcesStore->MainCamDefaultSize);
  game = gameMain;
  uiGamePlay->node->SetActive(true);
  // Stays up until the location is ready, so its setup is not seen.
  uiGamePlay->ShowDarkStartCover(true);
  game->LoadGame(loadedLocation, {this, &GameManager::OnLocationReady}, {this, &GameManager::OnGameEnded});
}

void GameManager::OnLocationReady(Ref<Location> location) {
  uiGamePlay->ResetUIItemsState();
  uiGamePlay->ShowDarkStartCover(false);
  uiGamePlay->Init(location);
  hintsController->location = location;

  // Dropped first, so a replay does not keep the tracker of the play before it.
  locPlayTimeTracker.reset();
  if (game->IsAlreadyCompleted()) return;
  locPlayTimeTracker = std::make_unique<LocPlayTimeTracker>();
  // The location is given a plain pointer while the manager owns the tracker, so the tracker has
  // to stay in place for as long as the location can report its end.
  location->OnLocEndedCallback.Add(locPlayTimeTracker.get(), &LocPlayTimeTracker::locFinishedEvent);
}

void GameManager::BackButtonClicked() {
  // `game` stays set after a play has ended; a press between plays is then ignored by `FinishGame`
  // itself.
  if (game) game->FinishGame();
}

void GameManager::OpenMap(GamePartType gamePartType, bool /*isFromPacksMenu*/) {
  _currentGamePartTypeActive = gamePartType;
  // Sends the menus the same signal as the end of a play, but ends none and leaves the camera and
  // the interface as they are.
  OnGameEndedEvent.Invoke(gamePartType);
}

void GameManager::OnGameEnded(Ref<Location>) {
  _cameraProvider->SetNewOriginSize(_globalResourcesStore->MainCamDefaultSize);
  // Listeners run while the play's interface is still active; it is reset and hidden only after
  // they return.
  OnGameEndedEvent.Invoke(_currentGamePartTypeActive);
  uiGamePlay->ResetUIItemsState();
  uiGamePlay->node->SetActive(false);
  if (SoundManager::shared) SoundManager::shared->StopLocationBgMusic();
}

}  // namespace game
