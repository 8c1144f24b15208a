/*
 * Opens a door on a double tap and plays the visit that follows. OnDoorClick counts taps and
 * OnFrame forgets a lone one; the second tap starts OpenDoor, which leads through the conversation
 * and the mother's walk back to EnableDoorOpenedState. That last method sets the final state
 * whole, so it also serves as the shortcut when the door is disabled midway.
 */
#include "story/04_mystery_begins/door_controller.h"

namespace story::mystery_begins {

void DoorController::Describe(Type<DoorController>& type) {
  using Self = DoorController;
  type.Inject(&Self::Construct);
  type.Required("doorEnterClickCatcher", &Self::doorEnterClickCatcher).Required("doorClosedGO", &Self::doorClosedGO);
  type.Required("doorOpenHintsContainer", &Self::doorOpenHintsContainer).Required("philsMom", &Self::philsMom);
  type.Required("philMomCloud", &Self::philMomCloud).Required("textData", &Self::textData);
  type.Handler("OnDoorClick", &Self::OnDoorClick).Handler("StartConversation", &Self::StartConversation);
  type.Handler("EnableDoorOpenedState", &Self::EnableDoorOpenedState).Bool("IsOpened", &Self::doorOpened);
  type.Field("OnOpening", &Self::OnOpening);
}
REGISTER_COMPONENT(DoorController);

void DoorController::OnCreated() {
  // The way in stays shut until EnableDoorOpenedState turns it on.
  doorEnterClickCatcher->EnableInteraction(false);
  philsMom->node->SetActive(false);
}

void DoorController::OnDoorClick() {
  if (doorOpened) return;
  durFromLastClick = 0;
  // Taps at 0 and 0.3 seconds open the door. With taps at 0 and 0.6, OnFrame has cleared the count
  // after 0.4, so the second tap counts as a first.
  if (++clickCount < 2) return;
  clickCount = 0;
  doorOpened = true;
  // Set before the routine starts, so that OnDisabled can finish the opening from its very first
  // moment.
  isOpening = true;
  doorOpenHintsContainer->CompleteSteps();
  OnOpening.Invoke();
  StartRoutine(OpenDoor());
}

void DoorController::OnFrame() {
  if (doorOpened || clickCount == 0) return;
  durFromLastClick += Time::Delta();
  if (durFromLastClick > kDoubleTapWindow) clickCount = 0;
}

Routine DoorController::OpenDoor() {
  co_await Seconds(0.5f);
  doorClosedGO->SetActive(false);
  co_await Seconds(0.5f);
  philsMom->node->SetActive(true);
  // The walk is awaited, because looping the idle straight away would replace it.
  co_await philsMom->Play(MOM_WALK_IN_ANIM);
  philsMom->Loop(MOM_IDLE_ANIM);
  StartConversation();
}

void DoorController::StartConversation() {
  const Action finished{this, &DoorController::OnConversationFinished};
  StartRoutine(_provider->MakeConversation(
      philMomCloud, true, finished, LocationTextExtensions::ConvertToNarrative(textData->dalvoAndPhilMomDialog)));
}

void DoorController::OnConversationFinished() {
  // After a double tap doorOpened is already true here, so the hints are not completed a second
  // time.
  philsMom->Play(MOM_WALK_OUT_ANIM)->OnComplete.Add(this, [this] { EnableDoorOpenedState(); });
}

void DoorController::EnableDoorOpenedState() {
  // After a restart the hints must not send the player back to knock.
  if (!std::exchange(doorOpened, true)) doorOpenHintsContainer->CompleteSteps();
  isOpening = false;
  clickCount = 0;
  doorClosedGO->SetActive(false);
  philsMom->node->SetActive(false);
  doorEnterClickCatcher->EnableInteraction(true);
}

void DoorController::OnDisabled() {
  // Left in the middle, the door would stay open with no way in: the opening finishes at once instead.
  if (isOpening) EnableDoorOpenedState();
}

}  // namespace story::mystery_begins
