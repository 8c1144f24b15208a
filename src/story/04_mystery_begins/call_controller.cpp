/*
 * Carries a phone call from the first ring to the hang-up. StartCall slides the dividing line in
 * and then sets the ring marks swinging; OnCallAnswer starts Answer, which plays the dialog and
 * hands over to EndCall. The hold taken in StartCall is kept across all of these steps and
 * released just before callEndAction is invoked.
 */
#include "story/04_mystery_begins/call_controller.h"

namespace story::mystery_begins {
namespace {

constexpr float kMarkSwingSeconds = 0.2f, kMarkPauseSeconds = 0.4f, kMarkDegrees = 5;

}  // namespace

void CallController::Describe(Type<CallController>& type) {
  using Self = CallController;
  type.Required("lineTr", &Self::lineTr).Required("halfScreenTr", &Self::halfScreenTr);
  type.Required("shiftedScreenTr", &Self::shiftedScreenTr).Required("fullScreenSr", &Self::fullScreenSr);
  type.Required("callRingLinesTr", &Self::callRingLinesTr).Required("textData", &Self::textData);
  type.Required("walkieTalkieServ", &Self::walkieTalkieServ).Field("phoneRingSoundInfo", &Self::phoneRingSoundInfo);
  type.Field("callEndAction", &Self::callEndAction);
  type.Handler("OnCallAnswer", &Self::OnCallAnswer).Bool("IsAnswered", &Self::isAnswered);
}
REGISTER_COMPONENT(CallController);

void CallController::StartCall() {
  // Nothing leads away from a call halfway: its end presents the switcher.
  hold = WaysOutHold(*node);
  lineTr->SetActive(true);
  fullScreenSr->node->SetActive(true);
  // The node is active but its renderer is off, so the full picture stays unseen until EndCall
  // switches it on.
  fullScreenSr->SetEnabled(false);
  lineTr->SetLocalPosition(Vec3(OUTSIDE_POS, 0, 0));
  ringAudio = SoundManager::PlaySound(phoneRingSoundInfo);
  tween::LocalMove(lineTr, Vec3(0), SLIDE_ANIM_DUR).Ease(Ease::OutSine).OnComplete(this, &CallController::RingMarks);
}

void CallController::RingMarks() {
  // The call can be answered during the 2-second slide. Without this check the marks would start
  // swinging after Answer had already stilled them.
  if (isAnswered) return;
  Tween swing = tween::Sequence(callRingLinesTr);
  // Five turns of 0.2 seconds and a pause of 0.4 make a round of 1.4 seconds. The last turn goes
  // to 0, so each round starts upright.
  for (const float degrees : {kMarkDegrees, -kMarkDegrees, kMarkDegrees, -kMarkDegrees, 0.0f}) {
    swing = swing.Append(tween::LocalRotateZ(callRingLinesTr, degrees, kMarkSwingSeconds).Ease(Ease::Linear));
  }
  swing.AppendInterval(kMarkPauseSeconds).Loops(Tween::kForever);
}

void CallController::OnCallAnswer() {
  if (std::exchange(isAnswered, true)) return;
  StartRoutine(Answer());
}

Routine CallController::Answer() {
  ringAudio.Stop();
  tween::Kill(callRingLinesTr);
  // A killed tween leaves the marks at whatever angle they had reached.
  callRingLinesTr->SetLocalAngles(Vec3(0));
  co_await Seconds(1);
  const auto lines = LocationTextExtensions::ConvertToNarrative(textData->dalvoAndSheriffDialogViaPhone);
  co_await walkieTalkieServ->ShowForSheriff(false, {}, lines);
  co_await EndCall();
}

Routine CallController::EndCall() {
  // The line sweeps on at one pace: to the far edge of the shifted half, and then out of view.
  const float x = shiftedScreenTr->LocalPosition().x;
  // The 2 seconds are shared out by distance: with x at 7.5 of 15, each leg takes 1 second. This
  // needs x between 0 and OUTSIDE_POS, or one leg would get a negative time.
  const float firstLeg = SLIDE_ANIM_DUR * x / OUTSIDE_POS;
  co_await tween::LocalMove(lineTr, Vec3(-x, 0, 0), firstLeg).Ease(Ease::OutSine);
  fullScreenSr->SetEnabled(true);
  halfScreenTr->SetActive(false);
  shiftedScreenTr->SetActive(false);
  co_await tween::LocalMove(lineTr, Vec3(-OUTSIDE_POS, 0, 0), SLIDE_ANIM_DUR - firstLeg).Ease(Ease::OutSine);
  lineTr->SetActive(false);
  hold.Release();
  callEndAction.Invoke();
}

}  // namespace story::mystery_begins
