/*
 * Gives three answers to taps: finishing on a double tap, opening a door, and a wobble that
 * changes nothing in the game. The door is a pair of objects of which one is active at a time, and
 * all its changes go through changeDoorState. That method raises no event; openDoor adds it.
 */
#include "location/items/click_items.h"

namespace location {

void ItemDefDoubleClicked::Describe(Type<ItemDefDoubleClicked>& type) {
  type.Base<ItemInter>().Field("clickSound", &ItemDefDoubleClicked::clickSound);
}
REGISTER_COMPONENT(ItemDefDoubleClicked);

void ItemDefDoubleClicked::doubleClicked() {
  ActionFinished();
  SoundManager::PlaySound(clickSound);
}

void ItemCommonDoor::Describe(Type<ItemCommonDoor>& type) {
  type.Base<ItemInter>();
  type.Required("doorClosed", &ItemCommonDoor::doorClosed).Required("doorOpened", &ItemCommonDoor::doorOpened);
  type.Field("isInitiallyOpened", &ItemCommonDoor::isInitiallyOpened);
  type.Field("doorOpenedCallback", &ItemCommonDoor::doorOpenedCallback);
  type.Handler("openDoor", &ItemCommonDoor::openDoor).Handler("closeDoor", &ItemCommonDoor::closeDoor);
  type.Handler("changeDoorState", &ItemCommonDoor::changeDoorState);
}
REGISTER_COMPONENT(ItemCommonDoor);

void ItemCommonDoor::Initialize(Ref<Location> loc) {
  ItemInter::Initialize(loc);
  // Sets the starting picture directly, so a door that starts open does not raise
  // doorOpenedCallback.
  changeDoorState(isInitiallyOpened);
}

// Does not ask whether the door is open already, so a tap on an open one raises the event again.
void ItemCommonDoor::openDoor() {
  changeDoorState(true);
  doorOpenedCallback.Invoke();
}

void ItemCommonDoor::changeDoorState(bool isOpen) {
  doorClosed->SetActive(!isOpen);
  doorOpened->SetActive(isOpen);
}

void ItemDecoyClick::Describe(Type<ItemDecoyClick>& type) {
  type.Base<ItemInter>();
  type.Field("duration", &ItemDecoyClick::duration).Field("rotationShake", &ItemDecoyClick::rotationShake);
}
REGISTER_COMPONENT(ItemDecoyClick);

void ItemDecoyClick::clicked() {
  // Swings are measured from the stored rest angle, not the present one, so that taps in mid-swing
  // do not add up.
  const float rest = originLocRotationEuler.z;
  const auto swing = [&](float reach, float share) {
    return tween::LocalRotateZ(node, rest + reach * rotationShake, share * duration).Ease(Ease::Linear);
  };
  tween::Kill(node);
  // With the default 12 degrees and 0.12 s, it jumps to 6 below rest, swings to 6 above in 0.12 s,
  // then to 4.2 below in 0.078 s.
  node->SetAngles({0, 0, rest - 0.5f * rotationShake});
  tween::Sequence(node).Append(swing(0.5f, 1)).Append(swing(-0.35f, 0.65f)).Append(swing(0.15f, 0.85f));
}

}  // namespace location
