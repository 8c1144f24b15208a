/*
 * Guides the player to the clue's side and screen and then runs the story's own
 * `HandleActivation`. `FindPlace` settles the target after loading. `Activate` starts `Guide`,
 * which waits for a quiet moment, notes where the player is and passes that to
 * `PrepareForActivate` for the prompts, the waiting and the locks. Completion is separate:
 * `CompleteClue` may come at any time after activation and reports through an event.
 */
#include "location/clue/item_clue.h"

#include "location/location.h"
#include "location/screens/close_up.h"

namespace location {

void ItemClue::Describe(Type<ItemClue>& type) {
  type.Inject(&ItemClue::Construct).Needs<location::HintsTracker>();
  type.Field("hintsTracker", &ItemClue::hintsTracker).Field("sublocsController", &ItemClue::sublocsController);
  type.Field("clueScreen", &ItemClue::clueScreen);
  type.Field("clueSubloc", &ItemClue::clueSubloc).Field("clueScreenIndex", &ItemClue::clueScreenIndex);
  type.Field("blockScreenOnClueActivate", &ItemClue::blockScreenOnClueActivate);
  type.Field("blockSublocSwitcherOnClueActivate", &ItemClue::blockSublocSwitcherOnClueActivate);
  type.Field("closeCloseUpsOnClueActivate", &ItemClue::closeCloseUpsOnClueActivate);
  type.Field("showClueReadyText", &ItemClue::showClueReadyText);
  type.Field("showWrongSublocText", &ItemClue::showWrongSublocText);
  type.Field("showWrongScreenText", &ItemClue::showWrongScreenText);
  type.Field("OnClueCompletedEvent", &ItemClue::OnClueCompletedEvent);
  type.Field("OnClueActivatedEvent", &ItemClue::OnClueActivatedEvent);
  type.Field("OnClueHandleActivationFinished", &ItemClue::OnClueHandleActivationFinished);
  type.Handler("CompleteClue", &ItemClue::CompleteClue).Bool("IsClueActivated", &ItemClue::IsClueActivated);
  type.AfterLoad(&ItemClue::FindPlace);
}
REGISTER_COMPONENT(ItemClue);

// Settles which side and screen the clue means, and stops a scene whose target does not exist. A
// given `clueScreen` wins over `clueSubloc` and `clueScreenIndex`, both of which it overwrites.
void ItemClue::FindPlace() {
  if (!hintsTracker) hintsTracker = node->Get<location::HintsTracker>();
  if (!sublocsController) sublocsController = node->GetInParents<SubLocsController>();
  Require(bool(sublocsController), "a clue belongs in a location");
  sublocsController->FindParts();

  if (clueScreen) {
    const auto side = clueScreen->node->GetInParents<SubLoc>();
    Require(bool(side), "its screen belongs to no side");
    clueSubloc = side->SublocType();
    clueScreenIndex = side->ScreensController()->IndexOf(clueScreen);
  }
  const auto side = sublocsController->GetSubloc(clueSubloc);
  Require(bool(side), fmt::format("the location has no side of {}", EnumName(clueSubloc)));
  // This also checks an index that came from `IndexOf`. With three screens, 0 to 2 pass.
  Require(clueScreenIndex >= 0 && clueScreenIndex < std::ssize(side->ScreensController()->screens),
          fmt::format("its side has no screen {}", clueScreenIndex));
}

bool ItemClue::IsInClueSubloc() const { return sublocsController->ActiveSubLoc()->SublocType() == clueSubloc; }

// The index alone does not identify the clue's screen, since another side can have a screen of the
// same number. `PrepareForActivate` therefore asks this after the player has reached the right
// side.
bool ItemClue::IsInClueScreen() const {
  return sublocsController->ScreensController()->IsScreenActive(clueScreenIndex);
}

void ItemClue::Activate() {
  // Set before the event, so that a listener may call `CompleteClue` straight away.
  IsClueActivated = true;
  if (closeCloseUpsOnClueActivate) {
    for (const auto& closeUp : sublocsController->node->GetAllInChildren<CloseUp>()) closeUp->node->SetActive(false);
  }
  OnClueActivatedEvent.Invoke();
  if (sublocsController->ScreensController()) StartRoutine(Guide());
}

void ItemClue::CompleteClue(bool isClueCompleted) {
  if (!IsClueActivated) return Log::Warning("Clue: completed before it was activated; ignored");
  // The flag goes up before the event, so a listener that calls back in here is turned away. A
  // call with false uses up the single completion as well.
  if (std::exchange(isCompleted, true)) return;
  OnClueCompletedEvent.Invoke(isClueCompleted);
}

Routine ItemClue::Guide() {
  // A player who is on the way out of the clue's place would be locked out of it.
  co_await While([this] {
    return sublocsController->ScreensController()->IsTransitionRunning() ||
           sublocsController->switcher->IsAnimating() || IsSomeoneSpeaking();
  });
  // Asks the clue's own side, which may not be the one on show. A player elsewhere can thus be
  // spared the screen prompt if that side already stands at the right screen.
  const bool isOnScreen =
      sublocsController->GetSubloc(clueSubloc)->ScreensController()->IsScreenActive(clueScreenIndex);
  co_await PrepareForActivate(IsInClueSubloc(), isOnScreen, 0);
}

// The two flags describe the start and are not updated on the way, so `HandleActivation` can tell
// whether the player had to travel. An override that does not call this version takes over the
// locks, the call to `HandleActivation` and the closing event.
Routine ItemClue::PrepareForActivate(bool isStartedInClueSubloc, bool isStartedInClueScreen, float) {
  if (!isStartedInClueSubloc) {
    co_await ShowWrongSublockDialog();
    co_await Until([this] { return IsInClueSubloc(); });
  }
  // Has to wait until the side is right: locking the switcher earlier would shut the player in on
  // the wrong one.
  sublocsController->EnableSwitcher(!blockSublocSwitcherOnClueActivate);
  // In a resumed play the side may be seen for the first time.
  co_await While([this] { return IsSomeoneSpeaking(); });

  if (!isStartedInClueScreen) {
    co_await ShowWrongScreenDialog();
    co_await Until([this] { return IsInClueScreen(); });
    // The move to the screen ends before transitions are locked below.
    co_await While([this] { return sublocsController->ScreensController()->IsTransitionRunning(); });
  }
  // A screen's first line, or the answer to a stray tap.
  co_await While([this] { return IsSomeoneSpeaking(); });
  co_await ShowClueReadyDialog();

  // Locked this late for the same reason as the switcher: the player needed the transitions to get
  // here. With the block flag off, this call enables them.
  sublocsController->ScreensController()->EnableTransitionInteraction(!blockScreenOnClueActivate);
  co_await HandleActivation(isStartedInClueSubloc, isStartedInClueScreen, 0);
  OnClueHandleActivationFinished.Invoke();
}

// A prompt would cut short the line that the player is reading. An opening may also pause between its lines.
bool ItemClue::IsSomeoneSpeaking() const { return _location->IsOpeningRunning() || _narrativeProvider->IsLineOpen(); }

Routine ItemClue::ShowWrongSublockDialog() {
  // Switching the text off drops just the prompt. The caller still waits for the player to arrive.
  if (showWrongSublocText) co_await Prompt(_location->LocTextData().clueWrongSubloc);
}

Routine ItemClue::ShowWrongScreenDialog() {
  Log::Info("Clue: ShowWrongScreenDialog");
  if (showWrongScreenText) co_await Prompt(_location->LocTextData().clueWrongScreen);
}

Routine ItemClue::ShowClueReadyDialog() {
  if (showClueReadyText) co_await Prompt(_location->LocTextData().clueReady);
}

Routine ItemClue::Prompt(LocationText text) {
  co_await _narrativeProvider->ShowCurrentNarrativeWaiting(LocationTextExtensions::ConvertToNarrative(text), false);
}

}  // namespace location
