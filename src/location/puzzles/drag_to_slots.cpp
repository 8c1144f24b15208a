/*
 * Lets a piece be dragged into slots, and keeps piece and slot pointing at each other. Picking a
 * piece up empties its slot; dropping it either enters a new slot, sends it to its spawn place or
 * returns it to the slot it came from. Enter and LeaveSlot change both ends of the link together,
 * so other code should go through them. The spawn transform is recorded once, while the origin
 * inherited from ItemDefDrag moves with the piece.
 */
#include "location/puzzles/drag_to_slots.h"

namespace location {

void DragSlot::Describe(Type<DragSlot>& type) {
  type.Field("slotID", &DragSlot::slotID).Shorthand("slotID").Field("_isSlotReusable", &DragSlot::_isSlotReusable);
  type.Field("conditionsForSlot", &DragSlot::conditionsForSlot).Bool("IsEmpty", &DragSlot::IsEmpty);
}
REGISTER_COMPONENT(DragSlot);

// A slot without conditions is available.
bool DragSlot::IsSlotAvailable() const { return std::ranges::all_of(conditionsForSlot, &BoolReference::GetBoolValue); }

void ItemDragToSlots::Describe(Type<ItemDragToSlots>& type) {
  using Self = ItemDragToSlots;
  type.Base<ItemDefDrag>().Field("itemID", &Self::itemID);
  type.Field("slots", &Self::slots).Field("slotsWithin", &Self::SetSlotsWithin);
  type.Field("moveToSpawnWhenWrongPlaced", &Self::moveToSpawnWhenWrongPlaced);
  type.Field("initialSlot", &Self::SetInitialSlot).Field("setInitialSlots", &Self::setInitialSlots);
  type.Field("OnItemDroppedOnSlot", &Self::OnItemDroppedOnSlot).Field("OnItemDropped", &Self::OnItemDropped);
  type.Handler("ResetAtSpawnPos", &Self::ResetAtSpawnPos);
  type.Handler("MoveBackToSpawnPosition", [](Self& self) { self.MoveBackToSpawnPosition(); });
}
REGISTER_COMPONENT(ItemDragToSlots);

void ItemDragToSlotOrClick::Describe(Type<ItemDragToSlotOrClick>& type) {
  type.Base<ItemDragToSlots>().Field("OnClickedEvent", &ItemDragToSlotOrClick::OnClickedEvent);
}
REGISTER_COMPONENT(ItemDragToSlotOrClick);

void ItemDragToSlots::SetInitialSlot(Ref<DragSlot> slot) {
  initialSlot = slot;
  if (slot) setInitialSlots = true;
}

void ItemDragToSlots::SetSlotsWithin(Ref<Node> parent) {
  // Replaces the list of slots rather than adding to it.
  if (parent) slots = parent->GetAllInChildren<DragSlot>();
}

void ItemDragToSlots::Initialize(Ref<Location> loc) {
  // Since drops initialize the piece again, this flag keeps it from being pulled back to its first
  // slot. It enters that slot before the base runs, so that the spawn place recorded below is the
  // slot's.
  if (setInitialSlots && initialSlot && !std::exchange(isInitialSlotSet, true)) {
    Enter(initialSlot);
    node->SetPosition(initialSlot->node->Position());
  }
  ItemDefDrag::Initialize(loc);
  // Without the flag, the spawn place would become wherever the piece was last dropped.
  if (!std::exchange(isSpawnPosInitialized, true)) InitSpawnTransform();
}

void ItemDragToSlots::InitSpawnTransform() {
  spawnPos = originPos;
  spawnScale = originScale;
  spawnRotation = originLocRotationEuler;
  SpawnSortingLayerId = srs->sortingLayer;
  spawnSortingOrder = srs->sortingOrder;
}

void ItemDragToSlots::Enter(Ref<DragSlot> slot) {
  curSlot = curSlotDisplay = slot;
  if (slot) slot->item = this;
}

void ItemDragToSlots::LeaveSlot() {
  if (curSlot) curSlot->item = {};
  curSlot = curSlotDisplay = {};
}

void ItemDragToSlots::TouchDown(Vec3 mouseWorldPos) {
  // Every drop initializes it again, which must not lock a piece that has been unlocked.
  disableInteractionAtStart = false;
  ItemDefDrag::TouchDown(mouseWorldPos);
  // Remembered for a drop that misses. The slot is then emptied, or it would count as busy when
  // the piece is put back into it.
  slotWhenItemTouched = curSlot;
  LeaveSlot();
}

void ItemDragToSlots::TouchUp(bool isDragged) {
  ItemDefDrag::TouchUp(isDragged);
  // Raised after the base has dealt with the drop, so listeners can see where the piece ended up.
  OnItemDropped.Invoke(this);
}

bool ItemDragToSlots::CanPlaceInDestArea(Ref<Node>& targetTr, bool& isInArea) {
  const bool isAllowed = EvaluateAdditionalCondition();
  targetTr = {};
  isReusableAndPlacedOnBusySlot = false;

  const auto isNear = [this](const Ref<DragSlot>& slot) {
    return IsInsidePlaceableArea(slot->node, placingAreaRadius);
  };
  // The first near slot in list order decides. If it is refused, another slot in reach is not
  // tried, and `isInArea` stays true.
  const auto near = std::ranges::find_if(slots, isNear);
  isInArea = near != slots.end();
  if (!isInArea) return false;

  const DragSlot& slot = **near;
  if ((!slot.IsEmpty() && !slot.IsSlotReusable()) || !slot.IsSlotAvailable()) return false;
  // Left for TouchUpInsideDestArea, which reads it to send the occupant away and then clears it.
  isReusableAndPlacedOnBusySlot = !slot.IsEmpty();
  targetTr = slot.node;
  return isAllowed;
}

void ItemDragToSlots::TouchUpInsideDestArea(Ref<Node> targetTr) {
  const auto slot = targetTr->Get<DragSlot>();
  const auto occupant = slot->item;
  if (std::exchange(isReusableAndPlacedOnBusySlot, false) && occupant) {
    // Must come before Enter: the occupant clears the slot's `item` as it leaves, which would wipe
    // out the new piece if that had entered first.
    occupant->AimAtSpawn();
    occupant->MoveBackToOriginalPosition({});
  }
  Enter(slot);

  // From the spawn scale, or the factor would pile up from slot to slot.
  if (destScaleFactor != 1) node->SetLocalScale(spawnScale);
  ItemDefDrag::TouchUpInsideDestArea(targetTr);
  // Makes the slot the piece's new origin, in place of where it was picked up.
  ReinitAtPos(targetTr->Position(), true);
  OnItemDroppedOnSlot.Invoke(this);
}

void ItemDragToSlots::TouchUpOutsideDestPlace() {
  // Comes before the base's handling, so that the way back already leads to the spawn place.
  if (moveToSpawnWhenWrongPlaced) AimAtSpawn();
  ItemDefDrag::TouchUpOutsideDestPlace();
  // The piece may have come from no slot; Enter then just leaves it without one.
  if (!moveToSpawnWhenWrongPlaced) Enter(std::exchange(slotWhenItemTouched, {}));
}

// Resets everything to the spawn state but puts the piece back where it stands, so that its return
// can be seen as a movement. Scale and angles change at once.
void ItemDragToSlots::AimAtSpawn() {
  const Vec3 here = node->Position();
  ResetAtSpawnPos();
  node->SetPosition(here);
}

void ItemDragToSlots::ResetTransform() {
  node->SetPosition(spawnPos);
  node->SetLocalScale(spawnScale);
  node->SetLocalAngles(spawnRotation);
}

void ItemDragToSlots::ResetAtSpawnPos() {
  ResetTransform();
  LeaveSlot();
  ReinitAtPos(spawnPos, true);
}

// The slot stays taken until the move ends, because only ResetAtSpawnPos leaves it. Scale and
// angles are restored then too, before the callback runs.
Tween ItemDragToSlots::MoveBackToSpawnPosition(Action OnMovedBack) {
  return tween::Move(node, spawnPos, moveBackDuration).Ease(Ease::Linear).OnComplete(this, [this, OnMovedBack] {
    ResetAtSpawnPos();
    OnMovedBack();
  });
}

}  // namespace location
