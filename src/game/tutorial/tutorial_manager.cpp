/*
 * Drives the whole tutorial from one routine. StartTutorial prepares the location, the helper and
 * the listeners and then starts RunScript, which plays the opening, runs the six lessons in order
 * and finishes. The lessons share the location, its texts, the info panel and the helper, so these
 * are set before the script starts. The end of the game closes everything early through
 * OnGameEnded.
 */
#include "game/tutorial/tutorial_manager.h"

#include "game/analytics/analytics_logger.h"
#include "game/play/game_manager.h"
#include "game/save/data_local_saver.h"

namespace game {

using namespace story::tutorial;

void TutorialManager::Describe(Type<TutorialManager>& type) {
  using Self = TutorialManager;
  type.Inject(&Self::Construct).Required("infoPanel", &Self::infoPanel);
  type.Required("topPanelBlocker", &Self::topPanelBlocker).Required("bottomPanelBlocker", &Self::bottomPanelBlocker);
}
REGISTER_COMPONENT(TutorialManager);

void TutorialManager::Construct(UIGamePlay& uiGamePlay, NarrativeProvider& narrativeProvider) {
  _uiGamePlay = uiGamePlay;
  _narrativeProvider = narrativeProvider;
}

void TutorialManager::StartTutorial(Ref<Location> location) {
  _loc = location.As<LocTutorial>();
  Require(bool(_loc), "the tutorial runs in its own location only");
  node->SetActive(true);
  _tutHelper.emplace(_loc, infoPanel, _uiGamePlay, tutorialBase);
  _locText = &_loc->LocText<TextData_Tutorial>();
  infoPanel->Hide();

  // Cleared before the listener is added, because PlayOpening waits for this flag and a value kept
  // from an earlier run would let it pass too early.
  _isLocationStarted = false;
  _loc->OnLocStartedCallback.Add(this, [this] { _isLocationStarted = true; });
  GameManager::shared->OnGameEndedEvent.Add(this, &TutorialManager::OnGameEnded);
  _loc->enterBtn->EnableInteraction(false);

  // Read before the flag is saved on the next line; the other way round the start would not be
  // logged.
  if (!DataLocalSaver::IsTutorialStarted()) AnalyticsLogger::LogTutStarted();
  DataLocalSaver::SaveTutorialStarted();
  StartRoutine(RunScript());
}

void TutorialManager::BlockUI(bool block) {
  topPanelBlocker->SetActive(block);
  bottomPanelBlocker->SetActive(block);
}

// The Sheriff answers a wrong try where the lower instruction stands, so it makes way while he speaks.
void TutorialManager::OnFrameEnd() { infoPanel->node->SetActive(!_narrativeProvider->IsLineOpen()); }

void TutorialManager::OnDisabled() {
  // OnFrameEnd may have switched the panel's object off for an open line, so it is switched on
  // again here.
  if (infoPanel) infoPanel->node->SetActive(true);
}

Routine TutorialManager::RunScript() {
  co_await PlayOpening();
  // Each object is looked at just before its lesson, so one that is already found by then is
  // skipped.
  if (!_loc->wallet->IsCurrentlyFound()) co_await ShowWalletTutorial();
  if (!_loc->ball->IsCurrentlyFound()) co_await ShowBallTutorial();
  if (!_loc->chair->IsCurrentlyFound()) co_await ShowChairTutorial();
  if (!_loc->dog->IsCurrentlyFound()) co_await ShowDogTutorial();
  if (!_loc->baton->IsCurrentlyFound()) co_await ShowBatonTutorial();
  if (!_loc->heart->IsCurrentlyFound()) co_await ShowHeartTutorial();
  Finish();
}

Routine TutorialManager::PlayOpening() {
  co_await Until([this] { return _loc->IsLocationInitialized(); });
  _loc->clue->ChangeReadyState(false);
  _loc->DisableInteractionForTutorial();
  BlockUI(true);
  _loc->cutScene->SetActive(true);
  co_await Until([this] { return _loc->isCutSceneFinished; });
  co_await Seconds(0.5);
  co_await Until([this] { return _loc->isInitialSherifDialogFinished && _isLocationStarted; });
}

void TutorialManager::Finish() {
  DataLocalSaver::SaveTutorialCompleted();
  AnalyticsLogger::LogTutFinished();
  infoPanel->Hide();
  BlockUI(false);
  _loc->clue->ChangeReadyState(true);
}

// Also in the middle of the script, which must not go on without its location.
void TutorialManager::OnGameEnded(GamePartType) {
  GameManager::shared->OnGameEndedEvent.Remove(this);
  infoPanel->Hide();
  BlockUI(false);
  node->SetActive(false);
}

}  // namespace game
