/*
 * Plays the talks of this location as routines that wait on the narrative provider. The opening
 * depends on which side is shown, the final talk reports back through a callback, and the handlers
 * start the talks in between. A handler returns before its talk is over, so code that must follow
 * the radio call listens to OnWalkieTalkieEnd.
 */
#include "story/14_gates/loc_gates.h"

namespace story::gates {

void LocGates::Describe(Type<LocGates>& type) {
  using Self = LocGates;
  type.Base<Location>();
  type.Required("_DalvoCloud", &Self::_DalvoCloud).Required("_SherrifCloud", &Self::_SherrifCloud);
  type.Field("OnStartDialogFinished", &Self::OnStartDialogFinished);
  type.Required("_walkieTalkieService", &Self::_walkieTalkieService);
  type.Field("_dalvoWalkieTalkieCloud", &Self::_dalvoWalkieTalkieCloud);
  type.Field("_sheriffWalkieTalkieCloud", &Self::_sheriffWalkieTalkieCloud);
  type.Field("OnWalkieTalkieEnd", &Self::OnWalkieTalkieEnd);
  type.Handler("StopBgMusic", &Self::StopBgMusic).Handler("ShowMetalPlateDialog", &Self::ShowMetalPlateDialog);
  type.Handler("ShowTakesBowWIthoutHavingATargetDialog", &Self::ShowTakesBowWIthoutHavingATargetDialog);
  type.Handler("DalvoHitsTarget", &Self::DalvoHitsTarget);
  type.Bool("IsMetalPlateRead", &Self::IsMetalPlateRead);
}
REGISTER_COMPONENT(LocGates);

Routine LocGates::ShowInitialCharNarrative(Ref<SubLoc> subloc, Action onFinished) {
  // Other sides get the base opening alone. In both branches onFinished is handed to the base and
  // not called here.
  if (subloc->SublocType() != SublocType::Sheriff) {
    co_await Location::ShowInitialCharNarrative(subloc, onFinished);
    co_return;
  }
  const auto lines = LocationTextExtensions::ConvertToNarrative(Texts().SheriffDalvoStartDialog);
  co_await _narrativeProvider->MakeConversation(_DalvoCloud, true, false, lines);
  // His own opening line comes up as the talk ends, and the scene hears of the end at once.
  const RoutineHandle opening = StartRoutine(Location::ShowInitialCharNarrative(subloc, onFinished));
  OnStartDialogFinished.Invoke();
  // The caller's wait lasts until his line is done as well, although the event has already gone
  // out.
  co_await opening;
}

Routine LocGates::ShowFinalCharacterDialog(Action dialogProcessFinished, bool) {
  co_await NextFrame();
  const auto lines = LocationTextExtensions::ConvertToNarrative(Texts().SheriffDalvoEndDialog);
  co_await _narrativeProvider->MakeConversation(_SherrifCloud, false, true, lines);
  // Set before the callback, so that whatever it starts finds the narrative marked as complete.
  _initialNarrativeComplete = true;
  if (dialogProcessFinished) dialogProcessFinished();
}

void LocGates::StopBgMusic() {
  if (SoundManager::shared) SoundManager::shared->StopLocationBgMusic();
}

void LocGates::ShowMetalPlateDialog() {
  // A second tap while the call is under way, or after it, would start the talk again over the first.
  if (std::exchange(isMetalPlateRead, true)) return;
  StartRoutine(MetalPlateTalk());
}

Routine LocGates::MetalPlateTalk() {
  // Both clouds are optional fields, hence the tests.
  if (_dalvoWalkieTalkieCloud) _dalvoWalkieTalkieCloud->node->SetActive(false);
  if (_sheriffWalkieTalkieCloud) _sheriffWalkieTalkieCloud->node->SetActive(false);
  co_await _narrativeProvider->ShowMonologWaitForClose(
      LocationTextExtensions::ConvertToNarrative(Texts().MetalPlateFirstClick));
  // The radio call begins only after the monologue has been closed.
  co_await _walkieTalkieService->ShowForSheriff(
      true, {}, LocationTextExtensions::ConvertToNarrative(Texts().SheriffDalvoWalkieTalkieDialog));
  // Reached once both talks are over; a routine stopped before this point does not raise the
  // event.
  OnWalkieTalkieEnd.Invoke();
}

void LocGates::ShowTakesBowWIthoutHavingATargetDialog() { Say(Texts().DalvoTakesBowWithoutHavingATarget); }

void LocGates::DalvoHitsTarget() { Say(Texts().DalvoHitsTheTarget); }

void LocGates::Say(const LocationText& text) {
  // The line runs as a routine of its own, so the caller goes on at once.
  StartRoutine(_narrativeProvider->ShowMonologWaitForClose(LocationTextExtensions::ConvertToNarrative(text)));
}

}  // namespace story::gates
