/*
 * Steps a television through its channels and decides when the tie can be taken from the screen.
 * Inserting batteries lights the red lamp, which lets the power button work, and from then on the
 * remote changes channels. SetTVAnimation turns the channel index and the tie flag into picture,
 * tie and sound, so callers must update those first.
 */
#include "story/01_alarm_call/remote_controller.h"

#include "location/location.h"

namespace story::alarm_call {

void RemoteController::Describe(Type<RemoteController>& type) {
  using Self = RemoteController;
  type.Required("_remoteControlZoomState", &Self::_remoteControlZoomState)
      .Required("_remoteSwipe", &Self::_remoteSwipe);
  type.Required("_lidOpenedSwipe", &Self::_lidOpenedSwipe).Required("_lidClosedSwipe", &Self::_lidClosedSwipe);
  type.Required("_batteriesSR", &Self::_batteriesSR).Required("_redLight", &Self::_redLight);
  type.Required("_tvSkeletonAnimation", &Self::_tvSkeletonAnimation).Required("_tie", &Self::_tie);
  type.Required("hintStepTracker", &Self::hintStepTracker).Required("tvChannelSounds", &Self::tvChannelSounds);

  type.Handler("OnRemoteCLicked", &Self::OnRemoteCLicked).Handler("OnPowerButtonClicked", &Self::OnPowerButtonClicked);
  type.Handler("OnInsertBatteries", &Self::OnInsertBatteries).Handler("ResetClosedLid", &Self::ResetClosedLid);
  type.Handler("LidOpened", &Self::LidOpened).Handler("LidClosed", &Self::LidClosed);
  type.Handler("OnTieCollected", &Self::OnTieCollected).Handler("SaveStates", &Self::SaveStates);
  // SetTVAnimation uses one index for both lists, so a missing sound would make its lookup fail.
  type.Check(
      [](Self& self) { Require(self.tvChannelSounds.size() == _animNames.size(), "each channel needs a sound"); });
}
REGISTER_COMPONENT(RemoteController);

Routine RemoteController::MuteForTheClue() {
  // The tie's location is used right below, so the routine first waits for the tie to be
  // initialized.
  co_await Until([this] { return _tie->IsInitialized; });
  _tie->location->OnClueActivated.Add(this, [this](Ref<Location>) {
    for (SoundInfo& sound : tvChannelSounds) sound.volume = 0;
  });
}

void RemoteController::OnRemoteCLicked() {
  if (!_isTVTurnedOn) return _remoteControlZoomState->SetActive(true);
  // Wraps round after the last channel: with three names the index runs 0, 1, 2 and back to 0.
  _curIndex = (_curIndex + 1) % _animNames.size();
  SetTVAnimation(false, false);
}

void RemoteController::OnInsertBatteries() {
  _lidOpenedSwipe->EnableInteraction(true);
  _batteriesSR->SetEnabled(true);
  _redLight->SetActive(true);
}

void RemoteController::OnPowerButtonClicked() {
  // The lamp doubles as the record that the batteries are in.
  if (!_redLight->IsActive()) return;
  TurnOn();
  _remoteControlZoomState->SetActive(false);
  SetTVAnimation(false, false);
  hintStepTracker->CompleteStep();
}

void RemoteController::OnTieCollected() {
  _isTieCollected = true;
  // The first flag leaves the tie's node and its interaction alone while it is being collected,
  // and the second keeps the channel from starting its sound again.
  SetTVAnimation(true, true);
}

void RemoteController::SaveStates() {
  _isTieCollected = true;
  TurnOn();
  SetTVAnimation(false, true);
}

void RemoteController::TurnOn() {
  _tvSkeletonAnimation->node->SetActive(true);
  _isTVTurnedOn = true;
}

void RemoteController::SetTVAnimation(bool isCollecting, bool isFromSaveState) {
  const bool isLastChannel = _curIndex + 1 == _animNames.size();
  if (!isCollecting) {
    const bool isTieOnShow = isLastChannel && !_isTieCollected;
    _tie->node->SetActive(isTieOnShow);
    _tie->EnableInteraction(isTieOnShow);
  }

  std::string channel = _animNames.at(_curIndex);
  // With the tie taken, index 2 gives "magician_without_ribbon", while index 0 stays "news".
  if (isLastChannel && _isTieCollected) channel += ANIM_WITHOUT_RIBBON;
  _tvSkeletonAnimation->Loop(channel);

  // Stopped even when no new sound follows, which is why collecting the tie also silences the
  // channel.
  _currChannelAudio.Stop();
  if (!isFromSaveState) _currChannelAudio = SoundManager::PlaySound(tvChannelSounds.at(_curIndex));
}

}  // namespace story::alarm_call
