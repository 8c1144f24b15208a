/*
 * Shows the price of a hint, taken from the game config, and turns a click into an event. Clicks
 * are ignored while the panel is not shown, and giving the hint is left to whoever listens.
 */
#include "game/hints/hint_button_panel.h"

namespace game {

void HintButtonPanel::Describe(Type<HintButtonPanel>& type) {
  type.Base<HintPanelBase>().Required("coinsCountForHintText", &HintButtonPanel::coinsCountForHintText);
  type.Handler("hintBtnClicked", &HintButtonPanel::hintBtnClicked);
}
REGISTER_COMPONENT(HintButtonPanel);

void HintButtonPanel::Show(LocationRef location, int itemIndex, int hintStepIndex, Action onShown) {
  HintPanelBase::Show(location, itemIndex, hintStepIndex, std::move(onShown));
  ShowCost();
}

void HintButtonPanel::hintBtnClicked() {
  if (!IsShown) return;
  OnUseHintClicked.Invoke();
  ShowCost();
}

void HintButtonPanel::ShowCost() { coinsCountForHintText->SetText(std::to_string(_gameConfig->coinsResourceForHint)); }

}  // namespace game
