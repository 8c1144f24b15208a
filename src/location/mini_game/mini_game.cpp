/*
 * Surrounds a puzzle with its opening line, its blockers and its win. PlayMiniGameWinAnimation and
 * CompleteMiniGame both pass through Win, which raises OnWon once, whichever comes first. A paid
 * skip takes skipHold, which shuts the ways out until the win animation ends, the game completes
 * without one or the object is disabled. Meanwhile BlockWhileBusy takes the touches for a limited
 * time.
 */
#include "location/mini_game/mini_game.h"

#include "location/gestures/click_catcher.h"
#include "location/location.h"

namespace location {

void MiniGame::Describe(Type<MiniGame>& type) {
  type.Inject(&MiniGame::Construct).Required("miniGameUI", &MiniGame::miniGameUI);
  type.Required("miniGameInteractionBlocker", &MiniGame::miniGameInteractionBlocker);
  type.Required("winAnimationController", &MiniGame::winAnimationController);
  type.Field("closeGameBlocker", &MiniGame::closeGameBlocker).Field("InitialDialog", &MiniGame::InitialDialog);
  type.Field("busyBlocker", &MiniGame::busyBlocker).Field("longestBlock", &MiniGame::longestBlock);
  type.Field("OnMiniGameComplete", &MiniGame::OnMiniGameComplete).Field("OnWon", &MiniGame::OnWon);
  type.Field("OnInitialTextCompleted", &MiniGame::OnInitialTextCompleted);

  type.Handler("Initialize", &MiniGame::Initialize).Handler("CompleteMiniGame", &MiniGame::CompleteMiniGame);
  type.Handler("EnableMiniGameInteraction", &MiniGame::EnableMiniGameInteraction);
  type.Handler("EnableCloseGameBlocker", &MiniGame::EnableCloseGameBlocker);
  type.Handler("PlayMiniGameWinAnimation", [](MiniGame& self) { self.PlayMiniGameWinAnimation({}, true); });
  type.Bool("IsWon", &MiniGame::isWon);
}
REGISTER_COMPONENT(MiniGame);

void MiniGame::OnCreated() {
  TakeNamesFromLocation();
  // A scene that leaves this collider disabled starts with closing blocked.
  isCloseBlocked = closeGameBlocker && !closeGameBlocker->IsEnabled();
  miniGameUI->OnSkipPaid.Add(this, &MiniGame::HoldUntilWon);
}

void MiniGame::Initialize() {
  TakeNamesFromLocation();
  node->SetPosition(Vec3(0, -10, -20));
}

void MiniGame::TakeNamesFromLocation() {
  // Asked at creation and again in Initialize, as the parent may have changed; without a location
  // the interface gets no names.
  CurrentLocation = node->GetInParents<Location>();
  if (CurrentLocation) miniGameUI->Initialize(node->name, CurrentLocation->LocName());
}

void MiniGame::OnFirstFrame() {
  if (!InitialDialog.IsAvailable() || _isNarrativeActive) return;
  _isNarrativeActive = true;
  const Action closed{this, [this] {
                        _isNarrativeActive = false;
                        OnInitialTextCompleted.Invoke();
                      }};
  _narrativeProvider->ShowMonolog(InitialDialog.ToNarrative(), closed);
}

void MiniGame::OnDisabled() {
  // BlockWhileBusy may not reach its own switch-off once the object is disabled.
  if (busyBlocker) busyBlocker->SetActive(false);
  ReleaseHold();
}

void MiniGame::EnableMiniGameInteraction(bool enable) { miniGameInteractionBlocker->SetEnabled(!enable); }

void MiniGame::EnableCloseGameBlocker(bool enable) {
  // Kept apart from the hold, so that releasing the hold brings back what was last asked for here.
  isCloseBlocked = enable;
  UpdateCloseButton();
}

// A button looks switched off while it is.
void MiniGame::UpdateCloseButton() {
  if (!closeGameBlocker) return;
  const bool canClose = !isCloseBlocked && !skipHold.IsHolding();
  if (const auto button = closeGameBlocker->node->Get<ClickCatcher>()) return button->EnableInteraction(canClose);
  closeGameBlocker->SetEnabled(canClose);
}

// A game's skip may replay the puzzle for longer than any blocker waits, or leave its field on while it does, and
// leaving now would stop it halfway with the coins spent.
void MiniGame::HoldUntilWon() {
  // After a win that has finished playing, no animation end is left to release a hold, so none is
  // taken.
  if (!isWon || isWinPlaying) skipHold = WaysOutHold(*node);
  UpdateCloseButton();
  StartBlocking();
}

void MiniGame::ReleaseHold() {
  skipHold.Release();
  UpdateCloseButton();
}

void MiniGame::PlayMiniGameWinAnimation(Action OnAnimationComplete, bool disableMiniGameInteraction) {
  // Again, it would play once more and run every callback given so far, and the scene's `won`, again.
  if (std::exchange(isWinAnimationStarted, true)) return;
  EnableMiniGameInteraction(!disableMiniGameInteraction);
  miniGameUI->EnableInteraction(!disableMiniGameInteraction);
  // Set before Win, since a listener of OnWon may call CompleteMiniGame, which would otherwise
  // release the hold at once.
  isWinPlaying = true;
  Win();
  // Closing the mini-game now would cut the animation short, and with it whatever its end reveals.
  if (disableMiniGameInteraction) StartBlocking();
  const Action ended{this, [this, OnAnimationComplete] {
                       isWinPlaying = false;
                       // Runs before the release, so the ways out are still held while it does its
                       // work.
                       OnAnimationComplete();
                       ReleaseHold();
                     }};
  winAnimationController->PlayWinAnimation(ended);
}

void MiniGame::CompleteMiniGame() {
  Win();
  OnMiniGameComplete.Invoke();
  if (!isWinPlaying) ReleaseHold();
}

void MiniGame::Win() {
  // The flag changes before the event, so a listener that comes back here does not raise it twice.
  if (!std::exchange(isWon, true)) OnWon.Invoke();
}

void MiniGame::StartBlocking() {
  // One run at a time: a second call does not move the deadline of the first.
  if (busyBlocker && !blocking.IsRunning()) blocking = StartRoutine(BlockWhileBusy());
}

Routine MiniGame::BlockWhileBusy() {
  busyBlocker->SetActive(true);
  const double deadline = Time::Now() + longestBlock;
  // Gives a puzzle whose skip has just been paid a frame to switch its field off; otherwise the
  // wait below could end at once.
  co_await NextFrame();
  co_await While([&] {
    // Before the win, a switched-off field means busy; after it, the animation does. Started at
    // 100 with a longestBlock of 20, the wait ends by about 120 either way.
    const bool isBusy = isWon ? isWinPlaying : miniGameInteractionBlocker->IsEnabled();
    return isBusy && Time::Now() < deadline;
  });
  busyBlocker->SetActive(false);
}

}  // namespace location
