/*
 * Connects the top bar to the coin balance, the dialogs and the game manager. Subscriptions are
 * made once in `OnCreated`, while `OnEnabled` refreshes the balance and lifts the input blocker
 * each time the interface becomes active. Dialogs answer through callbacks, which give the buttons
 * back or carry out the quit. The last two handlers finish parts of a play directly and do nothing
 * without a location.
 */
#include "game/hud/ui_game_play.h"

#include "game/dialogs/dialogs_manager.h"
#include "game/play/game_manager.h"
#include "location/items/item_def_click.h"

// The top bar and the buttons. The bottom bar is in ui_game_play_row.cpp.

namespace game {

void UIGamePlay::Describe(Type<UIGamePlay>& type) {
  type.Inject(&UIGamePlay::Construct);
  type.Required("doYouWantToQuitDialog", &UIGamePlay::doYouWantToQuitDialog)
      .Required("hintsController", &UIGamePlay::hintsController)
      .Required("coinsCountText", &UIGamePlay::coinsCountText)
      .Required("marketButton", &UIGamePlay::marketButton)
      .Required("settingsButton", &UIGamePlay::settingsButton)
      .Required("coinsPanel", &UIGamePlay::coinsPanel)
      .Required("darkStartCover", &UIGamePlay::darkStartCover)
      .Required("interactionBlockerPanel", &UIGamePlay::interactionBlockerPanel)
      .Required("bar", &UIGamePlay::bar)
      .Required("lastItem", &UIGamePlay::lastItem)
      .Required("bottomPanel", &UIGamePlay::bottomPanel)
      .Required("handCircling", &UIGamePlay::handCircling)
      .Required("papersSkAnim", &UIGamePlay::papersSkAnim)
      .Field("handStartRotation", &UIGamePlay::handStartRotation)
      .Field("handEndRotation", &UIGamePlay::handEndRotation)
      .Field("clueSound", &UIGamePlay::clueSound);
  type.Handler("BackClicked", &UIGamePlay::BackClicked)
      .Handler("SettingsClicked", &UIGamePlay::SettingsClicked)
      .Handler("OpenMarket", &UIGamePlay::OpenMarket)
      .Handler("OnCompleteClueClicked", &UIGamePlay::OnCompleteClueClicked)
      .Handler("OnCollectFindablesClicked", &UIGamePlay::OnCollectFindablesClicked);
  type.AfterLoad([](UIGamePlay& self) {
    // The order found here matters: a slot's place in `uiItems` is used as the item index
    // throughout the row's code.
    self.uiItems = self.node->GetAllInChildren<UIItemIcon>();
    self.handCirclingSR = self.handCircling->node->Get<Image>();
  });
}
REGISTER_COMPONENT(UIGamePlay);

void UIGamePlay::Construct(ResourceManager& resourceManager, GameConfig& gameConfig) {
  _resourceManager = resourceManager;
  _gameConfig = &gameConfig;
}

void UIGamePlay::OnCreated() {
  _resourceManager->OnResourceCountChanged.Add(this, &UIGamePlay::OnResourceCountChanged);
  hintsController->OnCurrentPanelClosed.Add(this, &UIGamePlay::OnPanelClosedEvent);
}

void UIGamePlay::OnEnabled() {
  ShowCoins(_resourceManager->GetResourceCount());
  coinsPanel->SetActive(true);
  EnableCanvasInteraction(true);
}

void UIGamePlay::OnFirstFrame() {
  if (SpecialOffersSystem::shared) SpecialOffersSystem::shared->RegisterListener(this);
}

void UIGamePlay::OnResourceCountChanged(int, ResourceType type) {
  // The amount passed in is ignored and the balance is asked for again. Changes to other resources
  // leave the label alone.
  if (type == ResourceType::Coins) ShowCoins(_resourceManager->GetResourceCountForUI());
}

void UIGamePlay::ShowCoins(int count) { coinsCountText->SetText(std::to_string(count)); }

void UIGamePlay::EnableUIButtons(bool enable) {
  marketButton->SetInteractable(enable);
  settingsButton->SetInteractable(enable);
}

void UIGamePlay::BackClicked() { doYouWantToQuitDialog->Show({this, &UIGamePlay::OnQuitAnswered}); }

void UIGamePlay::OnQuitAnswered(bool quit) {
  if (!quit) return;
  // The panel is closed before the game manager takes over, while the row is still set up: the
  // close event unselects the picture through `uiItems`.
  if (_selectedItem) hintsController->CloseCurrentPanel();
  GameManager::shared->BackButtonClicked();
}

void UIGamePlay::SettingsClicked() {
  // Both buttons stay off until the dialog calls back, so neither can open a second dialog over
  // the first.
  EnableUIButtons(false);
  DialogsManager::ShowSettingDialog({this, [this](auto) { EnableUIButtons(true); }});
}

void UIGamePlay::OpenMarket() {
  EnableUIButtons(false);
  DialogsManager::ShowMarketDialog({this, [this] { EnableUIButtons(true); }});
}

void UIGamePlay::OnCompleteClueClicked() {
  if (_location) _location->clueItem->CompleteClue(true);
}

Routine UIGamePlay::OnCollectFindablesClicked() {
  // The copy keeps the routine on one location even if `_location` is changed during a pause. The
  // reference and the list size are tested again on every pass.
  const Ref<location::Location> played = _location;
  for (size_t i = 0; played && i < played->findableItems.size(); ++i) {
    const Ref<location::Findable> item = played->findableItems.at(i);
    if (!item) continue;
    // Placed directly under the location and switched on, the item no longer depends on whether
    // its former parent is active.
    item->node->SetParent(played->node);
    item->node->SetActive(true);
    Log::Info("Clicked findable: {}", item->node->name);
    item->ItemDefClickOwner()->clicked();
    // The pause follows each item, so five of them take about 2.5 seconds. Empty entries are
    // skipped without a wait.
    co_await Seconds(0.5);
  }
}

}  // namespace game
