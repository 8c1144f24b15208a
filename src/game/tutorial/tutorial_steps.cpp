/*
 * Plays the lessons that RunScript awaits one after another. A lesson typically shows an
 * instruction, then awaits a gesture step that lets one item be touched and ends when that item is
 * placed, a screen changes or an object is switched, and finally guides the find of the hidden
 * object. GuideTap, GuideSwipe and GuideDrag build the hand animation for such a step and pass it
 * to the helper. Lessons from the chair on begin with the door step, which ends at once when the
 * player is not outside.
 */
#include "game/tutorial/tutorial_manager.h"

// The six lessons. Every step marks the picture of the object that it leads to.

namespace game {

using namespace story::tutorial;

namespace {

/// Where the instruction stands: away from the thing that it speaks of.
constexpr bool kTop = false, kBottom = true;

// An item without a glow gives an empty entry, which TutorialBase::ShowTutorial drops.
Glows GlowOf(Ref<Component> item) { return {item->node->Get<TutItemGlow>()}; }

Predicate WhileNotPlaced(Ref<ItemInter> item) {
  return {item, [item] { return !item->IsPlaced(); }};
}

Predicate WhileOnScreen(Ref<ScreensController> screens, int index) {
  return {screens, [screens, index] { return screens->IsScreenActive(index); }};
}

}  // namespace

Routine TutorialManager::ShowWalletTutorial() {
  co_await _tutHelper->ShowTutorial(_loc->wallet, _locText->tutWalletText, kTop);
}

Routine TutorialManager::ShowBallTutorial() {
  _tutHelper->ShowInstruction(_locText->tutBallStartText, kTop);
  co_await _loc->MoveBall();
  // The stick gets its target and glow from the location, while the chair's back and the flowers
  // take theirs from the dragged item.
  co_await GuideDrag(_loc->stickDrag, _loc->stickTarget, {_loc->stickGlow}, _loc->ball->Index());
  // The stick being placed does not yet mean that the ball can be tapped, so the script waits for
  // its click owner to be enabled.
  co_await Until([this] { return _loc->ball->ItemDefClickOwner()->IsInteractionEnabled(); });
  co_await _tutHelper->ShowTutorial(_loc->ball, _locText->tutBallCollectText, kTop);

  infoPanel->Hide();
  const Narrative line = LocationTextExtensions::ConvertToNarrative(_locText->tutSheriffBeforeEnterText);
  // Waits for the line to be closed, so the door step of the next lesson does not start while the
  // Sheriff speaks.
  co_await _narrativeProvider->ShowMonologWaitForClose(line);
}

Routine TutorialManager::ShowChairTutorial() {
  const int icon = _loc->chair->Index();
  co_await ShowDoorEnterTutorial(icon);

  _tutHelper->ShowInstruction(_locText->tutChairSwipeText, kBottom);
  co_await GuideSwipe(_loc->chairSwipe, _loc->chairSwipe->node, /*isRight=*/true, icon);

  const Ref<ItemDefDrag> back = _loc->chairBackDrag;
  _tutHelper->ShowInstruction(_locText->tutChairBackDragText, kBottom);
  co_await GuideDrag(back, back->TargetTransform(), GlowOf(back), icon);

  co_await _tutHelper->ShowTutorial(_loc->chair, _locText->tutChairCollectText, kBottom);
  co_await infoPanel->HideWaiting();
}

Routine TutorialManager::ShowDogTutorial() {
  const int icon = _loc->dog->Index();
  co_await ShowDoorEnterTutorial(icon);

  _tutHelper->ShowInstruction(_locText->tutPosterClickText, kBottom);
  // The poster is tapped to open its zoom, and the step lasts until that zoom is active; the dog
  // is asked for after that.
  co_await GuideTap(_loc->posterZoomOpener, icon, {this, [this] { return !_loc->posterZoom->IsActive(); }});

  co_await _tutHelper->ShowTutorial(_loc->dog, _locText->tutDogText, kBottom);
  co_await NextFrame();
}

Routine TutorialManager::ShowBatonTutorial() {
  const int icon = _loc->baton->Index();
  co_await ShowDoorEnterTutorial(icon);
  co_await _loc->ShowNarrativeAboutBaton();

  _tutHelper->ShowInstruction(_locText->tutFlagSwipeText, kBottom);
  // The hand starts from a node of its own here, not from the flag item, and swipes to the left.
  co_await GuideSwipe(_loc->flagSwipe, _loc->flagSwipeStart, /*isRight=*/false, icon);

  co_await _tutHelper->ShowTutorial(_loc->baton, _locText->tutBatonText, kBottom);
  co_await NextFrame();
}

Routine TutorialManager::ShowHeartTutorial() {
  const int icon = _loc->heart->Index();
  co_await ShowDoorEnterTutorial(icon);
  co_await _loc->WaitForWomen();
  co_await _loc->ShowDialog_1();

  co_await FetchFlowers(icon);
  // FetchFlowers led the player out of the office, so the door step is needed a second time before
  // the flowers can be given.
  co_await ShowDoorEnterTutorial(icon);
  co_await GiveFlowers(icon);

  co_await tween::Scale(_loc->heart->node, 2.2f, 1).From(0).Ease(Ease::OutBack);
  co_await _tutHelper->ShowTutorial(_loc->heart, _locText->tutHeartText, kBottom);
  co_await _loc->ShowDialog_2();
  co_await NextFrame();
}

Routine TutorialManager::ShowDoorEnterTutorial(int itemIndex) {
  if (!_loc->screensController->IsScreenActive(LocTutorial::kOutside)) co_return;

  _tutHelper->ShowInstruction(_locText->tutDoorOpenText, kBottom);
  // The touch goes to doorTarget while the glow sits on enterBtn, whose own interaction
  // StartTutorial switched off.
  co_await _tutHelper->ShowTutorial(
      _loc->doorTarget, std::make_unique<ClickAnimation>(_loc->doorTarget->node, _loc->handAnim, _loc->handPivot),
      itemIndex, WhileOnScreen(_loc->screensController, LocTutorial::kOutside), GlowOf(_loc->enterBtn));

  infoPanel->Hide();
  co_await Seconds(1);
  co_await Until([this] { return _loc->sheriffFirstEnterDialogShown; });
}

Routine TutorialManager::FetchFlowers(int itemIndex) {
  _tutHelper->ShowInstruction(_locText->tutExitBtnText, kTop);
  co_await GuideTap(_loc->exitBtn, itemIndex, WhileOnScreen(_loc->screensController, LocTutorial::kOffice));

  const Ref<Node> carDoor = _loc->carDoorClicker->node;
  // Switched on before the step, whose condition is that this node is active; with the node off
  // the step would end at once.
  carDoor->SetActive(true);
  _tutHelper->ShowInstruction(_locText->tutCarDoorText, kTop);
  co_await GuideTap(_loc->carDoorClicker, itemIndex, {carDoor, &Node::IsActive});

  _tutHelper->ShowInstruction(_locText->tutFlowersText, kTop);
  co_await GuideTap(_loc->flowersClick, itemIndex, WhileNotPlaced(_loc->flowersClick));

  co_await infoPanel->HideWaiting();
  // The flowers being placed ends the tap, but the lesson goes on only when they have been thrown.
  co_await Until([this] { return _loc->isFlowersThrown; });
}

Routine TutorialManager::GiveFlowers(int itemIndex) {
  const Ref<Backpack> backpack = _loc->backpack;
  const Ref<ItemDefDrag> flowers = _loc->flowersDragBP;
  _tutHelper->ShowInstruction(_locText->tutFlowersFromBPText, kBottom);
  backpack->Show();
  // Locking only the timer would not do: a missed drop starts it again, and the button could not reopen the belt.
  backpack->BlockBackpack(true);
  co_await GuideDrag(flowers, flowers->TargetTransform(), GlowOf(flowers), itemIndex);

  backpack->Hide();
  backpack->BlockBackpack(false);
  backpack->EnableInteraction(false);
}

// ---- The three gestures

Routine TutorialManager::GuideTap(Ref<Component> item, int itemIndex, Predicate waitWhile) {
  // The three gesture methods are not coroutines: each builds its hand and returns the helper's
  // routine for the caller to await.
  auto hand = std::make_unique<ClickAnimation>(item->node, _loc->handAnim, _loc->handPivot);
  return _tutHelper->ShowTutorial(item.As<IInteractable>(), std::move(hand), itemIndex, std::move(waitWhile),
                                  GlowOf(item));
}

Routine TutorialManager::GuideSwipe(Ref<ItemDefSwipe> item, Ref<Node> start, bool isRight, int itemIndex) {
  auto hand = std::make_unique<SwipeAnimation>(start, _loc->handAnim, _loc->handPivot, isRight);
  return _tutHelper->ShowTutorial(item, std::move(hand), itemIndex, WhileNotPlaced(item), GlowOf(item));
}

Routine TutorialManager::GuideDrag(Ref<ItemDefDrag> item, Ref<Node> target, Glows glows, int itemIndex) {
  auto hand = std::make_unique<DragAnimation>(item->node, target, _loc->handAnim, _loc->handPivot);
  return _tutHelper->ShowTutorial(item, std::move(hand), itemIndex, WhileNotPlaced(item), std::move(glows));
}

}  // namespace game
