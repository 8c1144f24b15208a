/*
 * Chooses the panel for the tapped item and keeps track of which one is up. The panels report
 * through their shown and hidden events, and those reports are what set `currentPanel`; the code
 * that opens or closes a panel does not write it directly. `Init` has to supply the location
 * before a tap is handled, and `Reset` drops it again. The tapped item is kept so that a later
 * purchase, of a hint or of coins, knows what it is for.
 */
#include "game/hints/hints_controller.h"

#include "game/hints/hint_button_panel.h"
#include "game/hints/hint_shown_panel.h"

namespace game {

void HintsController::Describe(Type<HintsController>& type) {
  type.Inject(&HintsController::Construct);
  type.Required("hintButtonPanel", &HintsController::hintButtonPanel)
      .Required("hintShownPanel", &HintsController::hintShownPanel)
      .Required("hintMarketPanel", &HintsController::hintMarketPanel)
      .Required("outsideClickToCloseHintBtn", &HintsController::outsideClickToCloseHintBtn);
  type.Handler("CloseCurrentPanel", &HintsController::CloseCurrentPanel);
}
REGISTER_COMPONENT(HintsController);

void HintsController::Construct(HintsProvider& hintsProvider, ResourceManager& resourceManager,
                                GameConfig& gameConfig) {
  _hintProvider = &hintsProvider;
  _resourceManager = resourceManager;
  _gameConfig = &gameConfig;
}

void HintsController::OnCreated() {
  hintButtonPanel->OnUseHintClicked.Add(this, &HintsController::OnUseHintClicked);
  hintMarketPanel->onHintPurchased.Add(this, &HintsController::OnCoinsObtained);
  for (const auto& panel : Panels()) {
    panel->HideAtOnce();
    panel->OnPanelShown.Add(this, &HintsController::SetCurrentPanel);
    panel->OnPanelHidden.Add(this, [this] { SetCurrentPanel({}); });
  }
  SetCurrentPanel({});
}

void HintsController::Reset() {
  // This goes before the fields are cleared. It also cancels a fall that is still running, so a
  // waiting `ShowBoughtHint` does not run without a location.
  for (const auto& panel : Panels()) panel->HideAtOnce();
  location = {};
  clickedItem = {};
}

void HintsController::HandleItemClicked(Ref<IUIItemClickable> item) {
  clickedItem = item;
  const int index = item->GetItemIndex();
  // The clue's index is one past the last findable, so `IsLastElement` must be tested first or
  // `at` would be out of range.
  if (!item->IsLastElement() && location->findableItems.at(index)->IsFound()) return;
  const LocName locName = location->LocName();
  _hintProvider->PrintLocState(locName);

  const auto bringUp = [&](Ref<HintPanelBase> panel, int step) {
    HideCurrentPanel();
    panel->Show(location, index, step);
  };
  const int step = OfferedStep(*_hintProvider, locName, index);
  if (_hintProvider->IsHintUsed(locName, index, step)) return bringUp(hintShownPanel, step);

  // An offer that is up already stays, and now serves this item.
  const bool canPay = _resourceManager->HasEnoughResource(_gameConfig->coinsResourceForHint);
  // The explicit conversion gives both branches a common type, as the two panel references are of
  // different types.
  const Ref<HintPanelBase> offer = canPay ? Ref<HintPanelBase>(hintButtonPanel) : hintMarketPanel;
  if (currentPanel == offer) return;

  if (canPay && _hintProvider->IsHintUsed(locName, index, 0)) {
    // The step done last, ticked off, with the next one for sale under it.
    bringUp(hintShownPanel, _hintProvider->GetCurrentStepIndex(locName, index) - 1);
  } else {
    bringUp(offer, step);
  }
}

void HintsController::CloseCurrentPanel() {
  if (!currentPanel) return;
  HideCurrentPanel();
  OnCurrentPanelClosed.Invoke(clickedItem);
}

void HintsController::OnUseHintClicked() {
  const int index = clickedItem->GetItemIndex();
  const int step = OfferedStep(*_hintProvider, location->LocName(), index);
  if (!_resourceManager->HasEnoughResource(_gameConfig->coinsResourceForHint)) {
    HideCurrentPanel();
    hintMarketPanel->Show(location, index, step);
  } else if (hintShownPanel->BuyHint(location, index, step)) {
    // The purchase is already complete, so if this callback is dropped only the display is lost.
    // Item and step are captured because `clickedItem` may change during the fall.
    hintButtonPanel->Hide({this, [this, item = clickedItem, step] { ShowBoughtHint(item, step); }});
  } else {
    CloseCurrentPanel();
  }
}

// If the player has turned to something else meanwhile, the hint waits behind its picture.
void HintsController::ShowBoughtHint(Ref<IUIItemClickable> item, int step) {
  if (item == clickedItem && !currentPanel) hintShownPanel->Show(location, item->GetItemIndex(), step);
}

void HintsController::OnCoinsObtained() {
  // Both are used below, and either can be empty before the first tap or after `Reset`.
  if (!location || !clickedItem) return;
  HideCurrentPanel();
  const int index = clickedItem->GetItemIndex();
  const int step = OfferedStep(*_hintProvider, location->LocName(), index);
  if (_hintProvider->IsHintUsed(location->LocName(), index, 0)) {
    hintShownPanel->Show(location, index, step);
  } else {
    hintButtonPanel->Show(location, index, step);
  }
}

void HintsController::SetCurrentPanel(Ref<HintPanelBase> panel) {
  currentPanel = panel;
  outsideClickToCloseHintBtn->SetActive(bool(panel));
}

// Does not raise `OnCurrentPanelClosed`, so one panel can replace another while the row keeps its
// selection. `CloseCurrentPanel` is the call that also ends the selection.
void HintsController::HideCurrentPanel() {
  if (currentPanel) currentPanel->Hide();
}

std::array<Ref<HintPanelBase>, 3> HintsController::Panels() const {
  return {hintButtonPanel, hintShownPanel, hintMarketPanel};
}

}  // namespace game
