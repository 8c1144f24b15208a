/*
 * Drives the testers' panel from counted taps and opens dialogs on demand. Taps on the hidden
 * button and on the coin button have separate counters, and both go through `CompletesRun`, which
 * reads the length of a run from the settings at each call. The result for the hidden button sets
 * the global debug flag and the visibility of the node together. The two toggles write straight
 * into `DebugDataContainer`, and the dialog buttons pass on to `DialogsManager`.
 */
#include "game/debug/debug_controller.h"

#include "core/debug/debug_data.h"
#include "game/dialogs/dialogs_manager.h"

namespace game {
namespace {

/// Never, when the setting is 0.
bool CompletesRun(int taps, std::string_view setting) {
  // With a setting of 7, taps 7 and 14 complete a run, while 0, 6 and 8 do not. `run > 0` also
  // keeps the remainder from dividing by zero, and `taps > 0` is needed because 0 % 7 is 0, which
  // would open the panel right after a reset.
  const int run = Settings::Read<int>(setting);
  return run > 0 && taps > 0 && taps % run == 0;
}

}  // namespace

void DebugController::Describe(Type<DebugController>& type) {
  type.Inject(&DebugController::Construct)
      .Field("debugPanel", &DebugController::debugPanel)
      .Required("showAreaToggle", &DebugController::showAreaToggle)
      .Required("showColliderToggle", &DebugController::showColliderToggle);
  type.Handler("ResetState", &DebugController::ResetState)
      .Handler("UpdateDebugPanel", &DebugController::UpdateDebugPanel)
      .Handler("OnDebugConsoleBtnClicked", &DebugController::OnDebugConsoleBtnClicked)
      .Handler("OnDrawAreaSelected", &DebugController::OnDrawAreaSelected)
      .Handler("OnShowCollidersSelected", &DebugController::OnShowCollidersSelected)
      .Handler("AddCoinsClicked", &DebugController::AddCoinsClicked)
      .Handler("ShowRemoveAdsDialog", &DebugController::ShowRemoveAdsDialog)
      .Handler("ShowOTPDialog_500", &DebugController::ShowOTPDialog_500)
      .Handler("ShowOTPDialog_1000", &DebugController::ShowOTPDialog_1000)
      .Handler("ShowRateDialog", &DebugController::ShowRateDialog)
      .Handler("ShowDalvoPromoDialog", &DebugController::ShowDalvoPromoDialog)
      .Handler("ShowFacebookDialog", &DebugController::ShowFacebookDialog)
      .Handler("ShowPartCompleteDialog", &DebugController::ShowPartCompleteDialog)
      .Handler("ShowPartComingSoon", &DebugController::ShowPartComingSoon);
}
REGISTER_COMPONENT(DebugController);

void DebugController::Construct(ResourceManager& resourceManager, const GameConfig& gameConfig) {
  // The configuration is kept as a plain pointer that this class does not own, so it must outlive
  // the controller.
  _resourceManager = resourceManager;
  _gameConfig = &gameConfig;
}

void DebugController::ResetState() {
  // With the counter at 0, the update that follows turns the debug mode off and hides the node.
  clickOnToDebugCounter = addCoinsCounter = 0;
  UpdateDebugPanel();
}

void DebugController::UpdateDebugPanel() {
  DebugDataContainer::IsDebugEnabled = CompletesRun(clickOnToDebugCounter, "debug.unlock_taps");
  node->SetActive(DebugDataContainer::IsDebugEnabled);
}

void DebugController::OnDebugConsoleBtnClicked() {
  ++clickOnToDebugCounter;
  UpdateDebugPanel();
}

// The argument is ignored, and the state is read from the toggle itself.
void DebugController::OnDrawAreaSelected(bool) { DebugDataContainer::ShowPlacingArea = showAreaToggle->IsOn(); }

void DebugController::OnShowCollidersSelected(bool) { DebugDataContainer::ShowCollider = showColliderToggle->IsOn(); }

void DebugController::AddCoinsClicked() {
  // The tap is counted before the test, so with a setting of 5 the fifth tap pays out, and then
  // the tenth. The counter runs on between payouts.
  if (!CompletesRun(++addCoinsCounter, "debug.coin_taps")) return;
  _resourceManager->AddResource(Settings::Read<int>("debug.coin_bonus"));
  // Passes the new total to the display, so it has to follow the addition.
  _resourceManager->SetResourceForUI(_resourceManager->GetResourceCount());
}

void DebugController::ShowOffer(MarketName offer, MarketName comparedWith) {
  // The tap moves the count off a completed run, so with a setting of 7 an offer opened at 7 taps
  // makes it 8 and hides the panel.
  OnDebugConsoleBtnClicked();
  DialogsManager::ShowOneTimeOfferDialog(offer, comparedWith);
}

void DebugController::ShowRemoveAdsDialog() { DialogsManager::ShowRemoveAdsDialog(); }

void DebugController::ShowRateDialog() { DialogsManager::ShowRateDialog(); }

void DebugController::ShowDalvoPromoDialog() { DialogsManager::ShowDalvoPromoDialog(); }

void DebugController::ShowFacebookDialog() { DialogsManager::ShowFacebookDialog(); }

void DebugController::ShowPartCompleteDialog() { DialogsManager::ShowPartCompletedDialog(Part(GamePartType::Part_1)); }

void DebugController::ShowPartComingSoon() { DialogsManager::ShowComingSoonDialog(Part(GamePartType::Part_2)); }

// Returns a reference into the configuration's table. The dialogs take a `PartInfo` by value, so
// they work on a copy. A type that the table lacks fails the `Require`, with its name in the
// message, before the pointer is dereferenced.
const PartInfo& DebugController::Part(GamePartType type) const {
  const PartInfo* part = _gameConfig->GetPartInfo(type);
  Require(part, "The table of chapters lacks " + EnumName(type));
  return *part;
}

}  // namespace game
