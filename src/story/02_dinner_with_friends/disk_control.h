#pragma once

#include "location/finding/findable.h"
#include "location/puzzles/drag_to_slots.h"

namespace story::dinner_with_friends {

using namespace location;

/// The record case. Its hidden object shows while each of the three slots holds the right one of four records.
class DiskControl : public Behaviour {
 public:
  static void Describe(Type<DiskControl>& type);

  /// After a drop that leaves the records right, and after one that fills the slots wrongly.
  Event<> OnRight;
  Event<> OnWrong;

 private:
  void OnFirstFrame() override;
  void CheckDisks();
  bool AreDisksRight() const;

  std::vector<Ref<ItemDragToSlots>> disks;
  Ref<Findable> disksCollect;
};

}  // namespace story::dinner_with_friends
