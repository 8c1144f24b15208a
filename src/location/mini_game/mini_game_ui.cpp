/*
 * Sells hints and skips for coins, lets the player restart for nothing, and reports these uses to
 * analytics. Each frame the conditions for the three buttons are compared with what was last
 * decided, and the hint and skip handlers ask theirs again before they charge. When coins are
 * short the market panel opens, and nothing is raised or taken. A skip or a win is kept in a flag
 * that nothing here clears.
 */
#include "location/mini_game/mini_game_ui.h"

#include "location/gestures/click_catcher.h"

namespace location {

void MiniGameUI::Describe(Type<MiniGameUI>& type) {
  using Self = MiniGameUI;
  type.Inject(&Self::Construct).Required("marketPanel", &Self::marketPanel).Required("_hintButton", &Self::_hintButton);
  type.Required("_skipButton", &Self::_skipButton).Required("_restartButton", &Self::_restartButton);
  type.Required("skipPriceLabel", &Self::skipPriceLabel).Required("hintPriceLabel", &Self::hintPriceLabel);
  type.Required("hintCountTxt", &Self::hintCountTxt);
  type.Field("miniGameName", &Self::miniGameName).Field("locationName", &Self::locationName);
  // OnSkipClicked and OnRestartClicked are not registered, so a scene wires the events ending in
  // ClickedEvent while code may use either. That is why CanSkip and CanRestart look for listeners
  // on both.
  type.Field("OnHintClicked", &Self::OnHintClicked).Field("OnSkipClickedEvent", &Self::OnSkipClickedEvent);
  type.Field("OnRestartClickedEvent", &Self::OnRestartClickedEvent);

  type.Handler("hintClicked", &Self::hintClicked).Handler("SkipBtnClicked", &Self::SkipBtnClicked);
  type.Handler("restartClicked", &Self::restartClicked).Handler("EnableInteraction", &Self::EnableInteraction);
  type.Handler("ShowBuySkipPanel", &Self::ShowBuySkipPanel).Handler("HideBuySkipPanel", &Self::HideBuySkipPanel);
  type.Handler("HidePaidButtons", &Self::HidePaidButtons);
}
REGISTER_COMPONENT(MiniGameUI);

void MiniGameUI::Construct(ResourceManager& resourceManager, GameConfig& gameConfig,
                           IAnalyticsHelper& analyticsHelper) {
  _resourceManager = resourceManager;
  _gameConfig = &gameConfig;
  _analyticsHelper = &analyticsHelper;
}

void MiniGameUI::Initialize(std::string gameName, LocName location) {
  miniGameName = std::move(gameName);
  locationName = location;
}

void MiniGameUI::OnEnabled() {
  UpdateHintState();
  HideBuySkipPanel();
  skipPriceLabel->SetText(std::to_string(_gameConfig->coinsResourceForSkip));
  hintPriceLabel->SetText(std::to_string(_gameConfig->coinsResourceForMiniGameHint));
  // Without this, a button that nothing listens to could stay visible until the next frame's
  // check.
  ShowUsefulButtons();
}

bool MiniGameUI::CanSkip() const {
  return !isSkipped && !isWon && (OnSkipClicked.HasListeners() || OnSkipClickedEvent.HasListeners());
}

// A win does not count here: a won puzzle can still be restarted, a skipped one cannot.
bool MiniGameUI::CanRestart() const {
  return !isSkipped && (OnRestartClicked.HasListeners() || OnRestartClickedEvent.HasListeners());
}

// Asked in every frame, because a puzzle subscribes whenever it happens to start.
void MiniGameUI::ShowUsefulButtons() {
  const std::array useful{CanHint(), CanSkip(), CanRestart()};
  // In the same order as the answers above and as `offered`, since one index serves all three.
  const std::array buttons{_hintButton, _skipButton, _restartButton};
  for (size_t i = 0; i < buttons.size(); ++i) {
    // Acts only on a change. Without a skip listener the stored true turns to false and the button
    // is hidden once; in later frames false meets false and the button is left alone.
    if (std::exchange(offered[i], useful[i]) != useful[i]) buttons[i]->node->SetActive(useful[i]);
  }
}

void MiniGameUI::HidePaidButtons() {
  isWon = true;
  ShowUsefulButtons();
}

void MiniGameUI::EnableInteraction(bool enable) {
  _skipButton->EnableInteraction(enable);
  _restartButton->EnableInteraction(enable);
}

void MiniGameUI::UpdateHintState() {
  hintCountTxt->node->SetActive(_gameConfig->coinsResourceForMiniGameHint != 0);
  hintCountTxt->SetText("1");
}

void MiniGameUI::hintClicked() {
  if (!CanHint()) return;
  // A hint that IsHintUsed declares free is neither charged nor reported.
  if (IsHintUsed()) return OnHintClicked.Invoke();

  const int price = _gameConfig->coinsResourceForMiniGameHint;
  if (!_resourceManager->HasEnoughResource(price)) return marketPanel->Show(false);
  _resourceManager->UseResource(price);
  OnHintClicked.Invoke();
  UpdateHintState();
  Report("hint");
}

void MiniGameUI::SkipBtnClicked() {
  // While the panel is open, whichever button opened it, this click only closes it.
  if (marketPanel->IsPanelShown()) return HideBuySkipPanel();
  if (!CanSkip()) return;

  const int price = _gameConfig->coinsResourceForSkip;
  if (!_resourceManager->HasEnoughResource(price)) return ShowBuySkipPanel();
  OnSkipClicked.Invoke();
  OnSkipClickedEvent.Invoke();
  _resourceManager->UseResource(price);
  Report("skip");
  // Set before OnSkipPaid is raised, so its listeners already find the skip and restart buttons
  // withdrawn.
  isSkipped = true;
  ShowUsefulButtons();
  OnSkipPaid.Invoke();
}

void MiniGameUI::restartClicked() {
  OnRestartClicked.Invoke();
  OnRestartClickedEvent.Invoke();
  Report("restart");
}

void MiniGameUI::Report(const std::string& action) {
  _analyticsHelper->LogMiniGameUIAction_I(miniGameName, action, locationName);
}

}  // namespace location
