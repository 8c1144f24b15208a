#pragma once

#include "location/items/drag_variants.h"

// Pieces that are sorted into places. They only keep track of what stands where: a script decides what is right.

namespace location {

class ItemDragToSlots;

class DragSlot : public Behaviour {
 public:
  static void Describe(Type<DragSlot>& type);

  int ID() const { return slotID; }
  bool IsSlotReusable() const { return _isSlotReusable; }
  bool IsEmpty() const { return !item; }
  virtual bool IsSlotAvailable() const;

  int slotID = 0;
  /// Takes a new piece while it has one, and sends the old one home.
  bool _isSlotReusable = false;
  /// Written by the pieces.
  Ref<ItemDragToSlots> item;
  std::vector<BoolReference> conditionsForSlot;
};

/// Can always be picked up again. Its spawn place is where it stood when it was first initialized.
class ItemDragToSlots : public ItemDefDrag {
 public:
  static void Describe(Type<ItemDragToSlots>& type);

  int ID() const { return itemID; }
  bool IsPlaced() const override { return false; }

  void Initialize(Ref<Location> loc) override;
  void TouchDown(Vec3 mouseWorldPos) override;
  void TouchUp(bool isDragged) override;
  /// The first of `slots` that is near enough decides, even if it refuses.
  bool CanPlaceInDestArea(Ref<Node>& targetTr, bool& isInArea) override;
  void TouchUpInsideDestArea(Ref<Node> targetTr) override;
  void TouchUpOutsideDestPlace() override;

  virtual void InitSpawnTransform();
  virtual void ResetTransform();
  /// At once, and frees its slot.
  void ResetAtSpawnPos();
  /// Glides there first.
  Tween MoveBackToSpawnPosition(Action OnMovedBack = {});

  int itemID = 0;
  std::vector<Ref<DragSlot>> slots;
  /// After a failed drop; without this it goes back into the slot that it was taken from.
  bool moveToSpawnWhenWrongPlaced = true;
  /// A scene switches this on by giving `initialSlot`.
  bool setInitialSlots = false;
  Ref<DragSlot> initialSlot;

  /// Nothing while it is held.
  Ref<DragSlot> curSlot;
  Ref<DragSlot> curSlotDisplay;

  /// The first after a drop into a slot, then the second after every drop.
  Event<Ref<ItemDragToSlots>> OnItemDroppedOnSlot;
  Event<Ref<ItemDragToSlots>> OnItemDropped;

  /// In the world.
  Vec3 spawnPos{0};
  Vec2 spawnScale{1};
  Vec3 spawnRotation{0};
  SortingLayer SpawnSortingLayerId = SortingLayer::Default;
  int spawnSortingOrder = 0;

 private:
  void SetInitialSlot(Ref<DragSlot> slot);
  void SetSlotsWithin(Ref<Node> parent);
  void Enter(Ref<DragSlot> slot);
  void LeaveSlot();
  /// Makes the spawn place its origin, and leaves it where it is to glide from.
  void AimAtSpawn();

  bool isInitialSlotSet = false;
  bool isSpawnPosInitialized = false;
  /// Holds from the placement test to its drop.
  bool isReusableAndPlacedOnBusySlot = false;
  Ref<DragSlot> slotWhenItemTouched;
};

class ItemDragToSlotOrClick : public ClickOrDrag<ItemDragToSlots> {
 public:
  static void Describe(Type<ItemDragToSlotOrClick>& type);
};

}  // namespace location
