#pragma once

#include "location/items/item_inter.h"

namespace location {

class ItemDefDoubleClicked : public ItemInter {
 public:
  static void Describe(Type<ItemDefDoubleClicked>& type);
  void doubleClicked() override;

  SoundInfo clickSound;
};

/// Opens on a tap, and tells of every tap. It never finishes.
class ItemCommonDoor : public ItemInter {
 public:
  static void Describe(Type<ItemCommonDoor>& type);
  void Initialize(Ref<Location> loc) override;
  void clicked() override { openDoor(); }

  void openDoor();
  void closeDoor() { changeDoorState(false); }
  void changeDoorState(bool isOpen);

  Ref<Node> doorClosed;
  Ref<Node> doorOpened;
  bool isInitiallyOpened = false;
  Event<> doorOpenedCallback;
};

/// Wobbles on a tap, to no effect.
class ItemDecoyClick : public ItemInter {
 public:
  static void Describe(Type<ItemDecoyClick>& type);
  void clicked() override;

  /// Of the first swing, in seconds and degrees.
  float duration = 0.12f;
  float rotationShake = 12;
};

}  // namespace location
