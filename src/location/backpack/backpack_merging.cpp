// How a backpack pairs its items up and combines them.

#include "location/backpack/backpack.h"
#include "location/backpack/merge_items_animator.h"

namespace location {
namespace {

using Items = std::vector<Ref<BackpackItemDrag>>;

std::map<int, Items> GroupByPairing(const Items& items) {
  std::map<int, Items> groups;
  for (const auto& item : items) {
    if (item->IsMergeable()) groups[item->PairingID()].push_back(item);
  }
  return groups;
}

/// Initializing an item switches its destination on or off, which must not pass for collecting the partner.
void AimAt(BackpackItemDrag& item, Ref<Node> partner) {
  item.SetNewDestination(partner);
  item.SetStartDestTransformOn(partner->IsActive());
}

}  // namespace

void Backpack::CheckPairs() const {
  for (const auto& [id, group] : GroupByPairing(items)) {
    Require(group.size() >= 2, fmt::format("\"{}\" has nothing to merge with", group.front()->node->name));
  }
}

void Backpack::SetupMergeableItems() {
  for (const auto& [id, group] : GroupByPairing(items)) {
    AimAt(*group.at(0), group.at(1)->node);
    AimAt(*group.at(1), group.at(0)->node);
    for (const auto& item : group) {
      item->SetHideAfterInteractionFlag(true);
      item->MakeDecoy(false);
      item->OnItemsMerged.Add(this, &Backpack::OnItemsMerged);
    }
  }
}

void Backpack::OnItemsMerged(Ref<BackpackItemDrag> itemDragged, Ref<BackpackItemDrag> itemOnPlace) {
  // The effect works in the world: a belt or a partner that still moved would leave the item beside its slot.
  tween::Complete(belt);
  for (const auto& slot : itemsSlots) tween::Complete(slot);
  tween::Complete(itemOnPlace->node);
  isTimeLocked = true;
  isMerging = true;
  const auto effect = Instantiate(mergeItemsEffectPrefab, node->Parent())->Get<MergeItemsAnimator>();
  effect->MakeMergeItemsEffect(itemDragged, itemOnPlace, {this, [=, this] { FinishMerge(itemDragged, itemOnPlace); }});
}

void Backpack::FinishMerge(Ref<BackpackItemDrag> itemDragged, Ref<BackpackItemDrag> itemOnPlace) {
  isTimeLocked = false;
  isMerging = false;
  itemDragged->node->SetActive(false);
  itemDragged->SetMergeable(false);
  itemOnPlace->BecomeMerged();
}

}  // namespace location
