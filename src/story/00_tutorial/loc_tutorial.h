#pragma once

#include "location/backpack/backpack.h"
#include "location/gestures/click_catcher.h"
#include "location/items/item_def_click.h"
#include "location/items/item_def_swipe.h"
#include "location/location.h"
#include "story/00_tutorial/item_clue_tutorial.h"
#include "story/00_tutorial/text_data_tutorial.h"
#include "story/00_tutorial/tut_item_glow.h"

namespace story::tutorial {

/// The Sheriff's station. It holds the props and plays the little scenes; `TutorialManager` says when.
class LocTutorial : public Location {
 public:
  /// The screens.
  static constexpr int kOutside = 0, kOffice = 1;

  static void Describe(Type<LocTutorial>& type);
  void ConstructTutorial(CameraProvider& cameraProvider) { _cameraProvider = &cameraProvider; }

  core::LocName LocName() const override { return LocName::Tutorial; }
  void Init() override;
  bool IsLocationInitialized() const { return isLocationInitialized; }

  // ---- For the manager

  void DisableInteractionForTutorial();
  /// The ball bounces onto the car's roof.
  Routine MoveBall();
  Routine ShowNarrativeAboutBaton();
  /// Loretta walks in.
  Routine WaitForWomen();
  /// With her, before the flowers and after.
  Routine ShowDialog_1();
  Routine ShowDialog_2();

  // ---- For the scene

  void MoveCamForTutorial();
  void OnCutSceneFinished() { isCutSceneFinished = true; }
  void JumpBallAnimFinish() { _isBallJumpAnimFinished = true; }
  /// The ball rolls off the roof.
  void AnimateBall();
  void OnFlowersThrownToBP() { isFlowersThrown = true; }
  void OnFlowersDropped();

  Ref<Rig> handAnim;
  Ref<Node> handPivot, darkOverlay, cutScene;
  Ref<Findable> wallet, ball, chair, dog, baton, heart;

  Ref<ItemDefDrag> stickDrag;
  Ref<TutItemGlow> stickGlow;
  Ref<Node> stickTarget;
  Ref<ClickCatcher> doorTarget;
  Ref<ItemDefSwipe> chairSwipe;
  Ref<ItemDefDrag> chairBackDrag;
  Ref<ClickCatcher> posterZoomOpener;
  Ref<Node> posterZoom;
  Ref<ItemDefSwipe> flagSwipe;
  Ref<Node> flagSwipeStart;
  Ref<ClickCatcher> carDoorClicker;
  Ref<ItemDefClick> flowersClick;
  Ref<ItemDefDrag> flowersDragBP;
  Ref<ClickCatcher> enterBtn, exitBtn;
  Ref<ScreensController> screensController;
  Ref<Backpack> backpack;
  Ref<ItemClue_Tutorial> clue;

  /// In a play these only ever become true.
  bool isCutSceneFinished = false;
  bool isInitialSherifDialogFinished = false;
  bool sheriffFirstEnterDialogShown = false;
  bool isFlowersThrown = false;

 private:
  Routine ShowInitialCharNarrative(Ref<SubLoc> subloc, Action onFinished) override;
  Routine ShowFinalCharacterDialog(Action dialogProcessFinished, bool isMonolog) override;

  Routine OnScreenSwitched(int from, int to);
  Routine Converse(std::vector<LocationText> lines, bool sheriffSpeaksFirst, std::string talk);
  /// Loops `talk` whenever her cloud is open, and `rest` in between.
  Routine MoveLips(std::string talk, std::string rest);

  Ref<Node> ballAnimCar;
  Ref<Rig> womanAnim;
  /// Her place and scale as she comes in, and where she stops.
  Ref<Node> womanStartPos_1, womanEndPos;
  Ref<NarrativeCloud> womanNarrative;

  Event<> OnCamMovedSide;
  Event<> OnBallAnimReadyToStart;
  Event<> OnBallCarAnimFinished;

  const TextData_Tutorial* _locText = nullptr;
  CameraProvider* _cameraProvider = nullptr;
  bool isLocationInitialized = false;
  bool sheriffFirstEnter = false;
  bool _isBallJumpAnimFinished = false;
};

}  // namespace story::tutorial
