/*
 * Completes a clue without any search by the player. `PrepareForActivate` runs `HandleActivation`,
 * which waits for `_readyToCompleteClue` and completes the clue, and only then raises the event
 * that ends the activation.
 */
#include "story/00_tutorial/item_clue_tutorial.h"

#include "location/location.h"

namespace story::tutorial {

void ItemClue_Tutorial::Describe(Type<ItemClue_Tutorial>& type) { type.Base<ItemClue>(); }
REGISTER_COMPONENT(ItemClue_Tutorial);

void ItemClue_Tutorial::Initialize(Ref<Location> owner) {
  ItemClue::Initialize(owner);
  // Ready by default: unless `ChangeReadyState(false)` holds it back first, the clue completes as
  // soon as it is activated.
  _readyToCompleteClue = true;
}

void ItemClue_Tutorial::ChangeReadyState(bool isReady) {
  _readyToCompleteClue = isReady;
  Log::Info("Clue 22222, _readyToCompleteClue: {}", isReady ? "True" : "False");
}

// It leads the player nowhere. A play resumed with everything found starts outside, where the door is locked.
Routine ItemClue_Tutorial::PrepareForActivate(bool isStartedInClueSubloc, bool isStartedInClueScreen,
                                              float waitForActivation) {
  co_await HandleActivation(isStartedInClueSubloc, isStartedInClueScreen, waitForActivation);
  OnClueHandleActivationFinished.Invoke();
}

Routine ItemClue_Tutorial::HandleActivation(bool, bool, float) {
  Log::Info("Clue 11111");
  co_await Until([this] { return _readyToCompleteClue; });
  Log::Info("Clue 22222");
  CompleteClue(true);
}

}  // namespace story::tutorial
