/*
 * Checks the record puzzle afresh after each drop. Every record's drop event leads to
 * `CheckDisks`, which shows or hides the object by what `AreDisksRight` finds, then raises at most
 * one event. No progress is stored, since each record knows its own slot.
 */
#include "story/02_dinner_with_friends/disk_control.h"

namespace story::dinner_with_friends {
namespace {

/// The record that each slot wants, by `slotID`. Nobody wants record 0.
constexpr std::array kDiskOfSlot{1, 3, 2};
constexpr size_t kDiskCount = 4;

}  // namespace

void DiskControl::Describe(Type<DiskControl>& type) {
  type.Required("disks", &DiskControl::disks).Required("disksCollect", &DiskControl::disksCollect);
  type.Field("OnRight", &DiskControl::OnRight).Field("OnWrong", &DiskControl::OnWrong);
  type.Check([](DiskControl& self) { Require(self.disks.size() == kDiskCount, "it needs four records"); });
}
REGISTER_COMPONENT(DiskControl);

void DiskControl::OnFirstFrame() {
  for (const auto& disk : disks) disk->OnItemDroppedOnSlot.Add(this, [this](Ref<ItemDragToSlots>) { CheckDisks(); });
}

void DiskControl::CheckDisks() {
  if (disksCollect->IsCurrentlyFound()) return;
  const bool isRight = AreDisksRight();
  disksCollect->node->SetActive(isRight);

  // One or two records in slots raise no event yet; only a full but wrong set does.
  const auto placed = std::ranges::count_if(disks, [](const auto& disk) { return bool(disk->curSlot); });
  if (isRight) {
    OnRight.Invoke();
  } else if (placed == std::ssize(kDiskOfSlot)) {
    OnWrong.Invoke();
  }
}

bool DiskControl::AreDisksRight() const {
  for (int id = 0; const int wanted : kDiskOfSlot) {
    // Record 1 must lie in slot 0, record 3 in slot 1 and record 2 in slot 2.
    const Ref<DragSlot> slot = disks.at(wanted)->curSlot;
    if (!slot || slot->slotID != id++) return false;
  }
  return true;
}

}  // namespace story::dinner_with_friends
