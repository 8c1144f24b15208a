/*
 * Presents one step of an item's hint and handles the two purchases that can be made from it.
 * `Show` copies the step's state from the provider into fields, and `UpdateButtons` derives the
 * buttons, the colour and the text position from them. A purchase is recorded with the provider,
 * then charged, and then `Show` runs again to read the new state. When the coins do not suffice,
 * the market panel takes this one's place.
 */
#include "game/hints/hint_shown_panel.h"

#include "core/sound/sound_manager.h"
#include "game/analytics/analytics_logger.h"

namespace game {

void HintShownPanel::Describe(Type<HintShownPanel>& type) {
  type.Base<HintPanelBase>();
  type.Required("marketPanel", &HintShownPanel::marketPanel)
      .Required("textBgTr", &HintShownPanel::textBgTr)
      .Required("hintText", &HintShownPanel::hintText)
      .Required("coinsCountForHintText", &HintShownPanel::coinsCountForHintText)
      .Required("coinsCountForDetailedText", &HintShownPanel::coinsCountForDetailedText)
      .Required("markIcon", &HintShownPanel::markIcon)
      .Required("nextHintButtonCoinsSystem", &HintShownPanel::nextHintButtonCoinsSystem)
      .Required("detailedHintButtonCoinsSystem", &HintShownPanel::detailedHintButtonCoinsSystem)
      .Field("centerTextPos", &HintShownPanel::centerTextPos)
      .Field("topTextPos", &HintShownPanel::topTextPos)
      .Field("boughtSound", &HintShownPanel::boughtSound);
  type.Handler("OnDetailedButton", &HintShownPanel::OnDetailedButton)
      .Handler("OnNextHintButton", &HintShownPanel::OnNextHintButton);
}
REGISTER_COMPONENT(HintShownPanel);

void HintShownPanel::Show(LocationRef played, int item, int step, Action onShown) {
  const LocName locName = played->LocName();
  const HintStep* hint = FindStep(locName, item, step);
  // The step is looked up before the base class is called, so a missing one raises no event,
  // leaves the fields as they were and never runs `onShown`.
  if (!hint) return;
  HintPanelBase::Show(played, item, step, std::move(onShown));

  location = played;
  itemIndex = item;
  hintStepIndex = step;
  // These flags are a snapshot. They do not follow the provider, so a change there appears only
  // after another `Show`.
  isCurrentStepCompleted = _hintsProvider->IsStepCompleted(locName, item, step);
  isDetailedUsed = _hintsProvider->IsDetailedHintUsed(locName, item, step);
  isThisIsLastHint = _hintsProvider->IsLastHint(item, step);
  hasDetailedHint = !hint->hintSecond.IsEmpty();

  coinsCountForHintText->SetText(std::to_string(_gameConfig->coinsResourceForHint));
  coinsCountForDetailedText->SetText(std::to_string(_gameConfig->coinsResourceForDetailedHint));
  hintText->SetText(isDetailedUsed && hasDetailedHint ? hint->hintSecond : hint->hintMain);
  UpdateButtons();
}

void HintShownPanel::UpdateButtons() {
  markIcon->node->SetActive(isCurrentStepCompleted);
  nextHintButtonCoinsSystem->SetActive(isCurrentStepCompleted && !isThisIsLastHint);
  detailedHintButtonCoinsSystem->SetActive(!isCurrentStepCompleted && hasDetailedHint && !isDetailedUsed);
  hintText->color = isCurrentStepCompleted ? _gameConfig->hintCompletedTextColor : _gameConfig->hintDefaultTextColor;

  // With the detailed form bought and the step still open, neither button is up and the text is
  // centred. Once that step is done and another follows, the text rises to make room for the
  // next-hint button.
  const bool isOnTop =
      hasDetailedHint ? !isDetailedUsed || (isCurrentStepCompleted && !isThisIsLastHint) : isCurrentStepCompleted;
  tween::Kill(textBgTr);
  tween::AnchoredMoveY(textBgTr, isOnTop ? topTextPos : centerTextPos, 0.3f);
}

bool HintShownPanel::BuyHint(LocationRef played, int item, int step) {
  const LocName locName = played->LocName();
  if (!FindStep(locName, item, step)) return false;
  // A hint that was bought before counts as a success without a charge, so a repeated call cannot
  // take the coins twice.
  if (_hintsProvider->IsHintUsed(locName, item, step)) return true;
  _hintsProvider->HandleUseHint(locName, item, step);
  Charge(_gameConfig->coinsResourceForHint, locName, item, step);
  return true;
}

void HintShownPanel::OnNextHintButton() {
  if (!IsShown) return;
  if (!_resourceManager->HasEnoughResource(_gameConfig->coinsResourceForHint)) return ShowMarket();
  // The step is worked out afresh, because the one on show is done and `hintStepIndex` still
  // points to it.
  const int step = OfferedStep(*_hintsProvider, location->LocName(), itemIndex);
  if (BuyHint(location, itemIndex, step)) Show(location, itemIndex, step);
}

void HintShownPanel::OnDetailedButton() {
  if (!IsShown || isDetailedUsed) return;
  const int cost = _gameConfig->coinsResourceForDetailedHint;
  if (_resourceManager->HasEnoughResource(cost)) {
    // The use must be recorded before `Charge`, which asks the provider whether the detailed form
    // is used. In the other order the purchase would be reported as the main hint.
    _hintsProvider->HandleDetailedHintUsed(location->LocName(), itemIndex, hintStepIndex);
    Charge(cost, location->LocName(), itemIndex, hintStepIndex);
    Show(location, itemIndex, hintStepIndex);
  } else {
    ShowMarket();
  }
  // Raised whether the hint was bought or the market was opened instead.
  OnDetailedHintClicked.Invoke();
}

void HintShownPanel::Charge(int cost, LocName locName, int item, int step) {
  _resourceManager->UseResource(cost);
  SoundManager::PlaySound(boughtSound);

  const HintData& data = _hintsProvider->GetHintData(item);
  const HintStep& hint = data.hintSteps.at(step);
  const bool isDetailed = _hintsProvider->IsDetailedHintUsed(locName, item, step) && !hint.hintSecond.IsEmpty();
  std::string key((isDetailed ? hint.hintSecond : hint.hintMain).Key());
  // A hint that is written in place goes by its place.
  if (key.empty()) {
    // For a location called Attic, an item called Lamp and step index 1, the key is Attic_Lamp_2,
    // or Attic_Lamp_2_detailed for the detailed form.
    key = fmt::format("{}_{}_{}{}", EnumName(locName), data.itemName, step + 1, isDetailed ? "_detailed" : "");
  }
  AnalyticsLogger::LogHintUsed(locName, data.itemName, isDetailed);
  AnalyticsLogger::LogHintUsedByID(key);
}

const HintStep* HintShownPanel::FindStep(LocName locName, int item, int step) const {
  const auto found = _hintsProvider->GetHintStep(locName, item, step);
  if (!found.step) Log::Error("Error: {}", found.error);
  return found.step;
}

void HintShownPanel::ShowMarket() {
  // Hiding goes first: the hidden event clears the controller's current panel whichever panel
  // raised it, so in the other order the market would be up but not be recorded as current.
  Hide();
  marketPanel->Show(location, itemIndex, hintStepIndex);
}

}  // namespace game
