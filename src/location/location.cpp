/*
 * Carries a location from its set-up to its end. Init subscribes to the sides, the hint trackers
 * and the clue; LocStartPoint then shows the first side and waits for the flag that a finished
 * opening sets. ActivateLastElement hands over to the clue, whose completion event leads to
 * LocEndPoint and, after the closing words, to OnLocEndedCallback. Construct must come before
 * Init, which already uses what it stores.
 */
#include "location/location.h"

#include "location/backpack/item_for_backpack.h"
#include "location/extensioner.h"
#include "location/items/item_inter.h"
#include "location/location_repositioner.h"

namespace location {

// Hints and analytics are kept as plain pointers, so both must outlive the location.
void Location::Construct(NarrativeProvider& narrativeProvider, HintsProvider& hintsProvider,
                         IAnalyticsHelper& analyticsHelper) {
  _narrativeProvider = narrativeProvider;
  _hintsProvider = &hintsProvider;
  _analyticsHelper = &analyticsHelper;
}

void Location::Init() {
  EnableInteraction(true);
  node->Get<LocationRepositioner>()->AdjustLocationAndCamera();
  sublocsController->Initialize(this);
  // Must be in place before LocStartPoint shows a side: the opening started from here sets the
  // flag it waits for.
  sublocsController->OnSubLocFirstShow.Add(this, &Location::HandleSubLocFirstShow);

  for (const Ref<Node>& child : Extensioner::GetChildren(node)) {
    if (const auto item = child->Get<ItemInter>()) item->InitializeItem(this);
    if (const auto item = child->Get<ItemForBackpack>()) item->Initialize();
    if (child->LocalScale().z != 1) child->SetLocalScale(Vec3(Vec2(child->LocalScale()), 1));
  }

  InitializeCurrentHintsState();
  clueItem->Initialize(this);
  SetLocEndedCallback();
}

void Location::InitializeCurrentHintsState() {
  const int count = static_cast<int>(findableItems.size());
  _hintsProvider->InitializeLocationState(LocName(), count + 1, textsData->hintsData);

  // The clue takes the index after the last object: with 5 objects, 0 to 4 are theirs and 5 is the
  // clue's.
  for (int item = 0; item <= count; ++item) {
    const auto steps = item < count ? findableItems.at(item)->HintsTracker() : clueItem->HintsTracker();
    for (int step = 0; const auto& tracker : steps->HintStepTrackers()) {
      // Both numbers are captured by value, because the loops move on before a step is completed.
      tracker->OnStepCompleted.Add(this, [this, item, step] { _hintsProvider->CompleteStep(LocName(), item, step); });
      ++step;
    }
  }
}

void Location::SetLocEndedCallback() { clueItem->OnClueCompletedEvent.Add(this, &Location::LocEndPoint); }

void Location::EnableInteraction(bool enable) {
  if (interactionBlocker) interactionBlocker->SetActive(!enable);
}

Routine Location::LocStartPoint() {
  PlayBgMusic();
  co_await sublocsController->StartInitialSubLoc();
  // The flag is not cleared, so an opening that has already ended lets this pass at once.
  co_await Until([this] { return _initialNarrativeComplete; });
  OnLocStartedCallback.Invoke();
}

void Location::PlayBgMusic() {
  if (SoundManager::shared) SoundManager::shared->PlayLocationBgMusic(bgMusic);
}

void Location::HandleSubLocFirstShow(Ref<SubLoc> subloc) { StartRoutine(RunOpening(subloc)); }

Routine Location::RunOpening(Ref<SubLoc> subloc) {
  // A count and not a flag, as the openings of two sides may overlap: 1, 2, 1, 0.
  ++openingsRunning;
  co_await ShowInitialCharNarrative(subloc, {this, [this] { _initialNarrativeComplete = true; }});
  --openingsRunning;
}

Routine Location::ShowInitialCharNarrative(Ref<SubLoc> subloc, Action onFinished) {
  const LocationText& text = textsData->GetLocStartText(subloc->SublocType());
  co_await _narrativeProvider->ShowMonologWaitForClose(LocationTextExtensions::ConvertToNarrative(text));
  onFinished();
}

void Location::ActivateLastElement() {
  clueItem->Activate();
  OnClueActivated.Invoke(this);
  _analyticsHelper->LogClueActivated_I(LocName(), clueItem->node->name);
}

void Location::LocEndPoint(bool isClueFound) {
  // Handed to the dialogue, so that the music stops and the end is announced only after the
  // closing words; the logging below does not wait for them.
  const Action end{this, [this, isClueFound] {
                     if (SoundManager::shared) SoundManager::shared->StopLocationBgMusic();
                     OnLocEndedCallback.Invoke(this, isClueFound);
                   }};
  StartRoutine(ShowFinalCharacterDialog(end, true));
  _analyticsHelper->LogClueFound_I(LocName(), clueItem->node->name);
}

Routine Location::ShowFinalCharacterDialog(Action dialogProcessFinished, bool /*isMonolog*/) {
  const LocationText& text = textsData->GetLocEndText();
  co_await _narrativeProvider->ShowMonologWaitForClose(LocationTextExtensions::ConvertToNarrative(text));
  dialogProcessFinished();
}

void Location::OnDestroyed() {
  SoundManager::StopAllSounds();
  if (sublocsController) sublocsController->OnSubLocFirstShow.Remove(this);
}

}  // namespace location
