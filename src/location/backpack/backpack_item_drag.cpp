/*
 * Adds to a draggable item what it needs in a belt: appearing when collected, leaving the belt's
 * mask when picked up, and merging with a partner. A drop passes the base class's tests first and
 * then the stricter ones here. On a mergeable partner it raises the merge events, and elsewhere it
 * is an ordinary placing. `BecomeMerged` then turns an item into the combined one, with a new
 * sprite and destination.
 */
#include "location/backpack/backpack_item_drag.h"

#include "location/backpack/backpack.h"
#include "location/backpack/item_for_backpack.h"
#include "location/screens/close_up.h"

namespace location {
namespace {

/// Its own switch does not count: a destination may appear only with the drop.
bool IsInView(const Node& destination) {
  if (destination.Parent() && !destination.Parent()->IsActiveInHierarchy()) return false;
  // The first collider found that belongs to a close-up decides: the destination must be part of
  // that same close-up, or it is taken as covered. Where no close-up lies over the point, it is in
  // view.
  for (const auto& collider : Physics::OverlapPoint(destination.Position())) {
    if (const auto closeUp = collider->node->GetInParents<CloseUp>()) return destination.IsInside(*closeUp->node);
  }
  return true;
}

}  // namespace

void BackpackItemDrag::Describe(Type<BackpackItemDrag>& type) {
  using Self = BackpackItemDrag;
  type.Base<ItemDefDrag>().Field("backpack", &Self::backpack);
  type.Field("isMergeable", &Self::isMergeable).Field("pairingId", &Self::pairingId);
  type.Field("finalStateSprite", &Self::finalStateSprite).Field("finalTarget", &Self::finalTarget);
  type.Field("finalPlacingRadio", &Self::finalPlacingRadio);
  // As a list of one or none, so that a template can leave it out.
  type.Custom("additionalConditionForMergedItem", [](Self& self, Loader& loader, const Data& data) {
    // An empty list leaves the condition as it was, and a second entry is an error.
    if (data.Items().size() > 1) data.Fail("there is room for one condition only");
    for (const Data& condition : data.Items()) Read(loader, condition, self.additionalConditionForMergedItem);
  });
  type.Field("OnMergedEvent", &Self::OnMergedEvent).Field("OnCombined", &Self::OnCombined);
  type.Handler("SetMergeable", &Self::SetMergeable).Bool("IsMergeable", &Self::isMergeable);
  type.AfterLoad([](Self& self) { self.OnMovedBackAfterOutsidePlaced.Add(&self, &Self::OnMovedBackAfterTouchUp); });
  type.Check([](Self& self) { Require(!self.isMergeable || self.finalStateSprite, "it needs a finalStateSprite"); });
}
REGISTER_COMPONENT(BackpackItemDrag);

void BackpackItemDrag::Initialize(Ref<Location> loc) {
  ItemDefDrag::Initialize(loc);
  // Cleared first, so that initializing again does not list a sprite twice.
  childrenSR.clear();
  for (const auto& child : _itemChildrenAndLayerPairs) {
    if (const auto sprite = child.ObjectRenderer.As<SpriteRenderer>()) childrenSR.push_back(sprite);
  }
}

void BackpackItemDrag::TouchDown(Vec3 mouseWorldPos) {
  ItemDefDrag::TouchDown(mouseWorldPos);
  // An item still masked would vanish as soon as it is carried past the edge of the belt's mask.
  SetMasked(false);
}

void BackpackItemDrag::SetMasked(bool isMasked) {
  srs->maskInteraction = isMasked ? MaskInteraction::Inside : MaskInteraction::None;
  for (const auto& child : childrenSR) child->maskInteraction = srs->maskInteraction;
}

bool BackpackItemDrag::CanPlaceInDestArea(Ref<Node>& targetTr, bool& isInsidePlaceableArea) {
  if (!ItemDefDrag::CanPlaceInDestArea(targetTr, isInsidePlaceableArea)) return false;
  // Another belt item is a valid target only while it is switched on, that is, once it has been
  // collected. The extra condition applies to other destinations alone.
  return targetTr->Get<BackpackItemDrag>() ? targetTr->IsActive() : additionalConditionForMergedItem.GetBoolValue();
}

bool BackpackItemDrag::IsInsidePlaceableArea(Ref<Node> destTransform, float r) {
  if (!ItemDefDrag::IsInsidePlaceableArea(destTransform, r)) return false;
  // A partner lies in the belt and not in the scene, so the test for covering close-ups is skipped
  // for it.
  return destTransform->Get<BackpackItemDrag>() || IsInView(*destTransform);
}

void BackpackItemDrag::TouchUpInsideDestArea(Ref<Node> targetTr) {
  const auto partner = targetTr->Get<BackpackItemDrag>();
  // Both sides must be mergeable. A combined item no longer is, so its drops are handled as
  // ordinary ones.
  if (!isMergeable || !partner || !partner->isMergeable) return ItemDefDrag::TouchUpInsideDestArea(targetTr);
  OnItemsMerged.Invoke(this, partner);
  OnMergedEvent.Invoke();
}

void BackpackItemDrag::ActionFinished() {
  ItemDefDrag::ActionFinished();
  Log::Info("OnAction finished: {}", node->name);
}

void BackpackItemDrag::ActivateItem(Ref<ItemForBackpack> item) {
  node->SetActive(true);
  // This snaps the belt in and disables its items, so the new one cannot be touched until the belt
  // is shown. As the belt is then hidden, `PackSlots` moves the slots without a slide.
  backpack->HideInstantly(true);
  // Without an icon of its own, the item looks in the belt as it did in the scene.
  srs->sprite = item->BackpackItemIcon() ? item->BackpackItemIcon() : item->node->Get<SpriteRenderer>()->sprite;
  if (isMergeable && targetTransform) startDestTransformOn = targetTransform->IsActive();
  // By its slot and not by the world, in which the backpack moves when the window changes shape.
  ReinitAtOriginLocalPos(true);
}

void BackpackItemDrag::BecomeMerged() {
  // Cleared first, so that the next drop goes to the new destination and is not taken for another
  // merge.
  isMergeable = false;
  srs->sprite = destSprite = finalStateSprite;
  SetNewDestination(finalTarget);
  // The flag has so far told whether the partner was collected, which is nothing to the new destination.
  if (finalTarget) startDestTransformOn = finalTarget->IsActive();
  // A negative radius keeps the present placing area.
  if (finalPlacingRadio >= 0) SetNewPlacingArea(finalPlacingRadio);
  // It starts again from where it is now, not from its slot as in `ActivateItem`.
  ReinitAtPos(node->Position(), true);
  EnableInteraction(true);
  OnCombined.Invoke();
}

void ConditionForBackpackItem::Describe(Type<ConditionForBackpackItem>& type) {
  type.Required("item", &ConditionForBackpackItem::item);
  type.Required("targetThatMustBeActive", &ConditionForBackpackItem::targetThatMustBeActive);
}
REGISTER_COMPONENT(ConditionForBackpackItem);

void ConditionForBackpackItem::OnCreated() {
  // Added to whatever conditions the item already has. The target's parents must be active as
  // well, not just its own switch.
  item->AdditionalConditionForPlacing.emplace_back(targetThatMustBeActive, &Node::IsActiveInHierarchy);
}

}  // namespace location
