#pragma once

#include "location/items/item_def_drag.h"

namespace location {

class Backpack;
class ItemForBackpack;

/// A thing in a slot of the belt. It is inactive until its `ItemForBackpack` has been collected.
class BackpackItemDrag : public ItemDefDrag {
 public:
  static void Describe(Type<BackpackItemDrag>& type);

  void Initialize(Ref<Location> loc) override;
  void TouchDown(Vec3 mouseWorldPos) override;
  bool CanPlaceInDestArea(Ref<Node>& targetTr, bool& isInsidePlaceableArea) override;
  /// The belt goes along to every screen, so a destination counts only where the player can see it.
  bool IsInsidePlaceableArea(Ref<Node> destTransform, float r) override;
  void TouchUpInsideDestArea(Ref<Node> targetTr) override;
  void ActionFinished() override;

  void ActivateItem(Ref<ItemForBackpack> item);
  void OnMovedBackAfterTouchUp() { SetMasked(true); }
  /// Turns into the combined item, where it stands.
  void BecomeMerged();

  Ref<location::Backpack> Backpack() const { return backpack; }
  bool IsMergeable() const { return isMergeable; }
  void SetMergeable(bool mergeable) { isMergeable = mergeable; }
  int PairingID() const { return pairingId; }
  Sprite FinalMergeState() const { return finalStateSprite; }
  Ref<Node> FinalTarget() const { return finalTarget; }
  float FinalPlacingRadio() const { return finalPlacingRadio; }

  /// Set by the backpack that lists it.
  Ref<location::Backpack> backpack;

  /// Two mergeable items of one `pairingId` combine. The one that is dropped on stays and takes its own final values.
  bool isMergeable = false;
  int pairingId = 0;
  Sprite finalStateSprite;
  Ref<Node> finalTarget;
  /// A negative one keeps the radius.
  float finalPlacingRadio = -1;
  /// Must hold for a drop on anything but a partner.
  BoolReference additionalConditionForMergedItem;

  /// On the dragged item, as the merge begins: with it and its partner, and for scenes.
  Event<Ref<BackpackItemDrag>, Ref<BackpackItemDrag>> OnItemsMerged;
  Event<> OnMergedEvent;
  /// On the item that stays, when the merge is over.
  Event<> OnCombined;

 private:
  void SetMasked(bool isMasked);

  std::vector<Ref<SpriteRenderer>> childrenSR;
};

/// Lets a belt item be placed only while some object shows.
class ConditionForBackpackItem : public Component {
 public:
  static void Describe(Type<ConditionForBackpackItem>& type);

  Ref<BackpackItemDrag> item;
  Ref<Node> targetThatMustBeActive;

 private:
  void OnCreated() override;
};

}  // namespace location
