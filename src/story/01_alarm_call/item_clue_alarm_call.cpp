/*
 * Opens the clue with a ringing phone and completes it from the end of the talk. HandleActivation
 * waits a frame, stops the music and starts the ring, and a tap then leads through the pick-up
 * animation to StartConversation.
 */
#include "story/01_alarm_call/item_clue_alarm_call.h"

#include "location/location.h"
#include "story/01_alarm_call/text_data_alarm_call.h"

namespace story::alarm_call {

void ItemClue_AlarmCall::Describe(Type<ItemClue_AlarmCall>& type) {
  using Self = ItemClue_AlarmCall;
  type.Base<ItemClue>().Required("phoneSkAnim", &Self::phoneSkAnim).Required("phoneDefClick", &Self::phoneDefClick);
  type.Required("walkieTalkieService", &Self::walkieTalkieService);
  type.Field("ringSoundInfo", &Self::ringSoundInfo).Field("clueSoundInfo", &Self::clueSoundInfo);
  type.Handler("StartRingPhone", &Self::StartRingPhone).Handler("OnPhoneClicked", &Self::OnPhoneClicked);
}
REGISTER_COMPONENT(ItemClue_AlarmCall);

Routine ItemClue_AlarmCall::HandleActivation(bool, bool, float) {
  co_await NextFrame();
  // The shared manager may be absent, so the music calls are guarded.
  if (SoundManager::shared) SoundManager::shared->StopLocationBgMusic();
  StartRingPhone();
}

void ItemClue_AlarmCall::StartRingPhone() {
  ringAudio = SoundManager::PlaySound(ringSoundInfo);
  phoneSkAnim->Loop(animNames[kRing]);
  phoneDefClick->EnableInteraction(true);
}

void ItemClue_AlarmCall::OnPhoneClicked() {
  ringAudio.Stop();
  if (SoundManager::shared) SoundManager::shared->PlayLocationBgMusic(clueSoundInfo);
  // The callback belongs to the pick-up alone, so the talk starts as the queued idle loop takes
  // over.
  phoneSkAnim->Play(animNames[kPickUp])->OnComplete.Add(this, &ItemClue_AlarmCall::StartConversation);
  phoneSkAnim->Queue(animNames[kHeld], true);
}

void ItemClue_AlarmCall::StartConversation() {
  const auto& lines = phoneDefClick->location->LocText<TextData_AlarmCall>().phoneDalvoAndPhilDialog;
  // The clue is completed in this callback, not when StartConversation returns, which is before
  // the talk is over.
  const Action hungUp{this, [this] { CompleteClue(true); }};
  StartRoutine(walkieTalkieService->ShowForDalvo(true, hungUp, LocationTextExtensions::ConvertToNarrative(lines)));
}

}  // namespace story::alarm_call
