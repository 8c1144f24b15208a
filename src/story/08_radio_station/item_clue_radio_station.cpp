/*
 * Plays the location's conversations: replies to taps on Matilda and Edmondo, and the chain that
 * closes the clue. The chain can be started by the clue's own activation or by the scene through
 * DalvoIsInJohnRoom, and both pass through StartChain. StartClueDialogs then waits for each talk
 * to end before the next step, and completes the clue at the end. The words come from the
 * location's TextData_RadioStation.
 */
#include "story/08_radio_station/item_clue_radio_station.h"

#include "location/location.h"
#include "story/08_radio_station/text_data_radio_station.h"

namespace story::radio_station {

void ItemClue_RadioStation::Describe(Type<ItemClue_RadioStation>& type) {
  using Self = ItemClue_RadioStation;
  type.Base<ItemClue>().Field("_loc", &Self::_loc);
  type.Required("_matildaCloud", &Self::_matildaCloud).Required("_edmondoCloud", &Self::_edmondoCloud);
  type.Required("_johnCloud", &Self::_johnCloud).Required("_walkieTalkieService", &Self::_walkieTalkieService);
  type.Required("_locSwitchClick", &Self::_locSwitchClick);
  type.Handler("ShowMatildaDialog", &Self::ShowMatildaDialog);
  type.Handler("ShowEdmondoDialogBeforeClue", &Self::ShowEdmondoDialogBeforeClue);
  type.Handler("DalvoIsInJohnRoom", &Self::DalvoIsInJohnRoom);
  type.Bool("IsChainStarted", &Self::isChainStarted);
}
REGISTER_COMPONENT(ItemClue_RadioStation);

void ItemClue_RadioStation::Initialize(Ref<Location> owner) { ItemClue::Initialize(owner); }

void ItemClue_RadioStation::Activate() { ItemClue::Activate(); }

// Starts the conversation as a routine of its own, so the caller goes on without waiting for it to
// finish.
void ItemClue_RadioStation::Say(Ref<NarrativeCloud> cloud, const LocationText& text) {
  StartRoutine(
      _narrativeProvider->MakeConversation(cloud, false, false, {LocationTextExtensions::ConvertToNarrative(text)}));
}

void ItemClue_RadioStation::ShowMatildaDialog() {
  const auto& texts = _location->LocText<TextData_RadioStation>();
  // The old value is used: attempt 0 takes the first text, 1 the second, and 2 or more the third.
  const int attempt = _attemptsCountMatilda++;
  Say(_matildaCloud, attempt == 0   ? texts.MatildaFirstTimeCLicked
                     : attempt == 1 ? texts.MatildaSecondTimeCLicked
                                    : texts.MatildaThirdTimeCLicked);
}

void ItemClue_RadioStation::ShowEdmondoDialogBeforeClue() {
  const auto& texts = _location->LocText<TextData_RadioStation>();
  const auto& found = _location->Findables();
  // Tuning is recognised by a found object whose node is named "pick", so renaming that node in
  // the scene changes Edmondo's answer.
  const bool isTuned = std::ranges::any_of(
      found, [](const Ref<Findable>& item) { return item->node->name == "pick" && item->IsFound(); });
  // The count is tested before the tuning, so only the first tap chooses between two texts.
  if (_attemptsCountEdmondo++ > 0) return Say(_edmondoCloud, texts.EdmondoSecondTimeCLicked);
  Say(_edmondoCloud, isTuned ? texts.EdmondoGuitarTuned : texts.EdmondoFirstTimeCLicked);
}

Routine ItemClue_RadioStation::ShowWrongScreenDialog() {
  if (!showWrongScreenText) co_return;
  co_await Seconds(kWrongScreenWait);
  const auto& texts = _location->LocText<TextData_RadioStation>();
  co_await _narrativeProvider->MakeConversation(_matildaCloud, false, false,
                                                LocationTextExtensions::ConvertToNarrative(texts.MatildaDalvoDialog));
}

// The arguments are not used: the wait is fixed, and the chain runs as a separate routine that
// this one does not await.
Routine ItemClue_RadioStation::HandleActivation(bool, bool, float) {
  co_await Seconds(kActivationWait);
  StartChain();
}

void ItemClue_RadioStation::DalvoIsInJohnRoom() {
  // Before the clue is due, John's room is only a room; the chain would end the location with objects still to find.
  if (IsClueActivated) StartChain();
}

void ItemClue_RadioStation::StartChain() {
  // The clue's own start and the scene's may come together: the chain, with its call and its switch, runs once.
  if (std::exchange(isChainStarted, true)) return;
  StartRoutine(StartClueDialogs());
}

Routine ItemClue_RadioStation::StartClueDialogs() {
  // This reference is used after several waits, so the location's texts must stay alive and in
  // place until the chain ends.
  const auto& texts = _location->LocText<TextData_RadioStation>();
  co_await _narrativeProvider->MakeConversation(_johnCloud, true, false,
                                                LocationTextExtensions::ConvertToNarrative(texts.DalvoJohnDialog));
  co_await _narrativeProvider->ShowMonologWaitForClose(
      LocationTextExtensions::ConvertToNarrative(texts.DalvoTalksToHimselfAfterJohn));
  co_await _walkieTalkieService->ShowForDalvo(true, Action(),
                                              LocationTextExtensions::ConvertToNarrative(texts.DalvoSheriffDialog));
  // The click is not awaited. The fixed wait after it gives the switch time to show the other side
  // before Edmondo speaks.
  _locSwitchClick->ClickOnButton();
  co_await Seconds(kSwitchWait);
  co_await _narrativeProvider->MakeConversation(_edmondoCloud, false, false,
                                                LocationTextExtensions::ConvertToNarrative(texts.EdmondoSheriffDialog));
  // Comes last so that the clue is not completed while a conversation is still running.
  CompleteClue(true);
}

}  // namespace story::radio_station
