/*
 * Plays the small scenes of the tutorial's location: the camera's pan, the ball, the Sheriff's
 * monologues and the talk with Loretta. Handlers called by the scene set flags or start tweens,
 * and routines wait for those flags, so `MoveBall` ends only after `JumpBallAnimFinish`. `Init`
 * has to run before anything that shows a text, since it sets `_locText`.
 */
#include "story/00_tutorial/loc_tutorial.h"

namespace story::tutorial {

void LocTutorial::Describe(Type<LocTutorial>& type) {
  using Self = LocTutorial;
  // The injected method sets `_cameraProvider`, which `MoveCamForTutorial` needs.
  type.Base<Location>().Inject(&Self::ConstructTutorial);
  type.Required("handAnim", &Self::handAnim).Required("handPivot", &Self::handPivot);
  type.Required("darkOverlay", &Self::darkOverlay).Required("cutScene", &Self::cutScene);
  type.Required("wallet", &Self::wallet).Required("ball", &Self::ball).Required("chair", &Self::chair);
  type.Required("dog", &Self::dog).Required("baton", &Self::baton).Required("heart", &Self::heart);
  type.Required("stickDrag", &Self::stickDrag).Required("stickGlow", &Self::stickGlow);
  type.Required("stickTarget", &Self::stickTarget).Required("ballAnimCar", &Self::ballAnimCar);
  type.Required("doorTarget", &Self::doorTarget)
      .Required("enterBtn", &Self::enterBtn)
      .Required("exitBtn", &Self::exitBtn);
  type.Required("chairSwipe", &Self::chairSwipe).Required("chairBackDrag", &Self::chairBackDrag);
  type.Required("posterZoomOpener", &Self::posterZoomOpener).Required("posterZoom", &Self::posterZoom);
  type.Required("flagSwipe", &Self::flagSwipe).Required("flagSwipeStart", &Self::flagSwipeStart);
  type.Required("womanAnim", &Self::womanAnim).Required("womanNarrative", &Self::womanNarrative);
  type.Required("womanStartPos_1", &Self::womanStartPos_1).Required("womanEndPos", &Self::womanEndPos);
  type.Required("carDoorClicker", &Self::carDoorClicker).Required("flowersClick", &Self::flowersClick);
  type.Required("flowersDragBP", &Self::flowersDragBP).Required("backpack", &Self::backpack);
  type.Required("screensController", &Self::screensController).Required("clue", &Self::clue);

  type.Field("OnCamMovedSide", &Self::OnCamMovedSide).Field("OnBallAnimReadyToStart", &Self::OnBallAnimReadyToStart);
  type.Field("OnBallCarAnimFinished", &Self::OnBallCarAnimFinished);
  type.Handler("MoveCamForTutorial", &Self::MoveCamForTutorial);
  type.Handler("OnCutSceneFinished", &Self::OnCutSceneFinished);
  type.Handler("JumpBallAnimFinish", &Self::JumpBallAnimFinish).Handler("AnimateBall", &Self::AnimateBall);
  type.Handler("OnFlowersThrownToBP", &Self::OnFlowersThrownToBP).Handler("OnFlowersDropped", &Self::OnFlowersDropped);
}
REGISTER_COMPONENT(LocTutorial);

void LocTutorial::Init() {
  Location::Init();
  _locText = &LocText<TextData_Tutorial>();
  // Set once the base and the texts are in place, so whoever waits for it can use both.
  isLocationInitialized = true;
  screensController->OnScreenSwitched.Add(this, &LocTutorial::OnScreenSwitched);
}

// Reaches the items and catchers that are under this node at the time of the call. Whatever a step
// asks for has to be enabled again afterwards.
void LocTutorial::DisableInteractionForTutorial() {
  backpack->EnableInteraction(false);
  for (const auto& item : node->GetAllInChildren<ItemInter>()) item->EnableInteraction(false);
  for (const auto& catcher : node->GetAllInChildren<ClickCatcher>()) catcher->EnableInteraction(false);
}

// ---- The opening and the end

void LocTutorial::MoveCamForTutorial() {
  const Ref<Node> camera = _cameraProvider->MainCamera()->node;
  // As a tween of this location, so that it cannot outlive the play and leave the camera aside.
  const auto pan = [camera](float x) { camera->SetLocalPosition(Vec2(x, camera->LocalPosition().y)); };
  // Takes two seconds to bring x to -6. The height is read anew at each step, so the pan does not
  // undo a change to it.
  tween::Value(this, camera->LocalPosition().x, -6, 2, pan).OnComplete(this, [this] {
    _cameraProvider->ResetMainCameraToOriginSize();
    OnCamMovedSide.Invoke();
  });
}

Routine LocTutorial::ShowInitialCharNarrative(Ref<SubLoc> subloc, Action onFinished) {
  // The opening words must not start over the cut scene; `OnCutSceneFinished` lets them go on.
  co_await Until([this] { return isCutSceneFinished; });
  co_await Location::ShowInitialCharNarrative(subloc, std::move(onFinished));
  isInitialSherifDialogFinished = true;
}

Routine LocTutorial::ShowFinalCharacterDialog(Action dialogProcessFinished, bool /*isMonolog*/) {
  // There is no dialog at the end, only a short pause. The callback must still be called, for it
  // is how the caller learns that the dialog is over.
  co_await Seconds(0.5);
  dialogProcessFinished();
}

// ---- The ball

Routine LocTutorial::MoveBall() {
  // The event lets the scene start its animation. If the flag is already set, the wait ends at
  // once.
  OnBallAnimReadyToStart.Invoke();
  co_await Until([this] { return _isBallJumpAnimFinished; });
}

void LocTutorial::AnimateBall() {
  constexpr float kSeconds = 2;
  // One full turn takes the same two seconds as the jump, so the ball stops turning as it lands.
  tween::LocalRotateZ(ballAnimCar, 360, kSeconds, Turn::Add).Ease(Ease::Linear);
  tween::Jump(ballAnimCar, ball->node->Position(), 0.25f, 1, kSeconds).Ease(Ease::Linear).OnComplete(this, [this] {
    OnBallCarAnimFinished.Invoke();
  });
}

// ---- The office

Routine LocTutorial::OnScreenSwitched(int /*from*/, int to) {
  co_await Seconds(0.7);
  // The first switch to the office finds the flag false, sets it and goes on; the second finds it
  // true and leaves. A switch to the outside stops at the first test and does not use up the flag.
  if (to != kOffice || std::exchange(sheriffFirstEnter, true)) co_return;
  _narrativeProvider->ShowMonolog(LocationTextExtensions::ConvertToNarrative(_locText->tutSheriffFirstEnterText),
                                  {this, [this] { sheriffFirstEnterDialogShown = true; }});
}

Routine LocTutorial::ShowNarrativeAboutBaton() {
  const Narrative line = LocationTextExtensions::ConvertToNarrative(_locText->tutTalkAboutBatonText);
  co_await _narrativeProvider->ShowMonologWaitForClose(line);
}

// ---- Loretta

Routine LocTutorial::WaitForWomen() {
  constexpr float kSeconds = 2.2f;
  const Ref<Node> woman = womanAnim->node;
  woman->SetActive(true);
  womanAnim->Loop("walk");
  // The walk plays at double speed while she crosses, and the speed goes back to 1 before the idle
  // loop.
  womanAnim->timeScale = 2;
  tween::Move(woman, womanEndPos->Position(), kSeconds).From(womanStartPos_1->Position()).Ease(Ease::Linear);
  tween::Scale(woman, womanEndPos->LocalScale(), kSeconds).From(womanStartPos_1->LocalScale()).Ease(Ease::Linear);
  // Waits as long as both tweens last, so she stands still only when she has arrived at full
  // scale.
  co_await Seconds(kSeconds);
  womanAnim->timeScale = 1;
  womanAnim->Loop("idle");
}

Routine LocTutorial::ShowDialog_1() { return Converse(_locText->tutDialogOnWomanEnterText, true, "talk"); }

Routine LocTutorial::ShowDialog_2() { return Converse(_locText->tutDialogAfterFlowersText, false, "talk_flowers"); }

// The arguments are taken by value: the routine goes on after the temporaries its callers pass are
// gone.
Routine LocTutorial::Converse(std::vector<LocationText> lines, bool sheriffSpeaksFirst, std::string talk) {
  womanNarrative->EnableInteraction(true);
  // Read before the lips start to change it. In the first dialog, after `WaitForWomen`, it is
  // `idle`; after `OnFlowersDropped` it is `idle_flowers`.
  const std::string rest(womanAnim->AnimationName());
  const RoutineHandle lips = StartRoutine(MoveLips(talk, rest));
  co_await _narrativeProvider->MakeConversation(womanNarrative, sheriffSpeaksFirst,
                                                LocationTextExtensions::ConvertToNarrative(lines));
  // `MoveLips` loops without end, so it has to be stopped here. That can happen in mid-talk, hence
  // the return to `rest`, which is skipped if it is playing already.
  lips.Stop();
  if (womanAnim->AnimationName() != rest) womanAnim->Loop(rest);
}

Routine LocTutorial::MoveLips(std::string talk, std::string rest) {
  const auto isSpeaking = [this] { return womanNarrative->node->IsActive(); };
  while (true) {
    co_await Until(isSpeaking);
    womanAnim->Loop(talk);
    co_await While(isSpeaking);
    womanAnim->Loop(rest);
  }
}

void LocTutorial::OnFlowersDropped() {
  // This also becomes the pose that the second dialog returns to.
  womanAnim->Loop("idle_flowers");
  // Scaled to nothing before it is shown, so it does not flash up at full size; it stays unseen
  // until something scales it up.
  heart->node->SetLocalScale(0);
  heart->node->SetActive(true);
}

}  // namespace story::tutorial
