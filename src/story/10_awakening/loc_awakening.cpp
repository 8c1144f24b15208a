/*
 * Drives the location's spoken lines and its two staged talks, the phone call and the
 * walkie-talkie. Screen and sublocation switches lead to lines that are each said once, guarded by
 * flags, while scene handlers start the talks as routines. The end of the phone call sets the flag
 * that lets Dalvo's later line through. The two overrides at the end leave out dialogs but still
 * report back to their caller.
 */
#include "story/10_awakening/loc_awakening.h"

namespace story::awakening {

void LocAwakening::Describe(Type<LocAwakening>& type) {
  using Self = LocAwakening;
  type.Base<Location>();
  type.Required("phoneNarrative", &Self::phoneNarrative).Required("nurseNarrative", &Self::nurseNarrative);
  type.Required("sheriffNarrative", &Self::sheriffNarrative);
  type.Required("walkieTalkieLocService", &Self::walkieTalkieLocService);
  type.Required("numbersLights", &Self::numbersLights).Required("phoneNumberReadyFlag", &Self::phoneNumberReadyFlag);
  type.Required("sheriffScreensController", &Self::sheriffScreensController);
  type.Required("dalvoScreensController", &Self::dalvoScreensController);
  type.Field("subLocsController", &Self::subLocsController);
  type.Field("OnWTShown", &Self::OnWTShown).Field("OnPhoneCallFinished", &Self::OnPhoneCallFinished);
  type.Handler("OnCoinDroppedInPhone", &Self::OnCoinDroppedInPhone);
  type.Handler("OnCoinDroppedWrong", &Self::OnCoinDroppedWrong);
  type.Handler("DalvoSheriffTalksWalkieTalkie", &Self::DalvoSheriffTalksWalkieTalkie);
  type.Bool("IsSheriffTalkedToNurse", &Self::IsSheriffTalkedToNurse);
}
REGISTER_COMPONENT(LocAwakening);

void LocAwakening::Init() {
  Location::Init();
  // Kept as a pointer for the handlers bound below, which all read their lines through it.
  texts = &LocText<TextData_Awakening>();
  for (const Ref<Node>& light : numbersLights) light->SetActive(false);
  sheriffScreensController->OnScreenSwitched.Add(this, &LocAwakening::OnSheriffScreenSwitched);
  dalvoScreensController->OnScreenSwitched.Add(this, &LocAwakening::OnDalvoScreenSwitched);
  sublocsController->OnSubLocSwitched.Add(this, &LocAwakening::OnSubLocSwitched);
}

void LocAwakening::Say(const LocationText& text) {
  _narrativeProvider->ShowMonolog(LocationTextExtensions::ConvertToNarrative(text));
}

void LocAwakening::OnSheriffScreenSwitched(int, int indexTo) {
  // The order of the tests matters: the flag is touched only when the screen matches, so entering
  // another screen doesn't use up the line.
  if (indexTo != kAmbulanceScreen || std::exchange(isAmbulanceFirstEntranceNarrativeShown, true)) return;
  Say(texts->sheriff_enters_ambulance);
}

void LocAwakening::OnDalvoScreenSwitched(int, int indexTo) {
  if (indexTo != kElevatorScreen || std::exchange(isFirstEnterElevator, true)) return;
  Say(texts->dalvo_enters_elevator_first_time);
}

void LocAwakening::OnSubLocSwitched() {
  // Needs the finished phone call and a clue not yet activated. The flag is set only after the
  // line is said, so switches to another character leave it for later.
  if (isDalvoSpeekAfterSheriffCall || !isSheriffTalkedToNurse || clueItem->IsClueActivated) return;
  if (sublocsController->ActiveSubLoc()->SublocType() != SublocType::Dalvo) return;
  Say(texts->dalvo_after_switchig_back_to_him_after_reception_woman_gone);
  isDalvoSpeekAfterSheriffCall = true;
}

void LocAwakening::OnCoinDroppedWrong() {
  // A wrong coin gets a remark only while the number isn't ready; afterwards it passes in silence.
  if (!phoneNumberReadyFlag->IsActive()) Say(texts->sheriffOnPhoneIfNoNumber);
}

void LocAwakening::OnCoinDroppedInPhone() { StartRoutine(PhoneCall()); }

Routine LocAwakening::PhoneCall() {
  // The lights go one by one in list order, each on and then off before the next, and the call
  // opens only after the last pause.
  for (const Ref<Node>& light : numbersLights) {
    light->SetActive(true);
    co_await Seconds(kDialLightOn);
    light->SetActive(false);
    co_await Seconds(kDialLightOff);
  }
  phoneNarrative->SetActive(true);
  // Both clouds are hidden before the conversation begins, so the phone view doesn't open with an
  // old one showing.
  nurseNarrative->node->SetActive(false);
  sheriffNarrative->node->SetActive(false);
  co_await _narrativeProvider->MakeConversation(nurseNarrative, sheriffNarrative,
                                                LocationTextExtensions::ConvertToNarrative(texts->phoneCall));
  phoneNarrative->SetActive(false);
  // Set before the event, so that its listeners already read the nurse as talked to.
  isSheriffTalkedToNurse = true;
  OnPhoneCallFinished.Invoke();
}

void LocAwakening::DalvoSheriffTalksWalkieTalkie() { StartRoutine(ShowWalkieTalkie()); }

Routine LocAwakening::ShowWalkieTalkie() {
  co_await walkieTalkieLocService->ShowForDalvo(true, Action(),
                                                LocationTextExtensions::ConvertToNarrative(texts->wtTalk));
  OnWTShown.Invoke();
}

Routine LocAwakening::ShowInitialCharNarrative(Ref<SubLoc> subloc, Action onFinished) {
  // With the clue active, Dalvo's opening words are left out, but the callback still has to run or
  // its caller would not learn that this step is over. The frame's wait keeps it from being called
  // within the call that starts the routine.
  if (clueItem->IsClueActivated && subloc->SublocType() == SublocType::Dalvo) {
    co_await NextFrame();
    onFinished();
    co_return;
  }
  co_await Location::ShowInitialCharNarrative(subloc, std::move(onFinished));
}

Routine LocAwakening::ShowFinalCharacterDialog(Action dialogProcessFinished, bool) {
  // No final dialog is shown here. The callback comes one frame later, and an empty one is
  // allowed.
  co_await NextFrame();
  if (dialogProcessFinished) dialogProcessFinished();
}

}  // namespace story::awakening
