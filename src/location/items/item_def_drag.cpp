/*
 * Carries a drag item from the press to its rest. A press lifts it in scale, layer and masking,
 * drags move it, and a release either snaps it to the destination and finishes it or sends it
 * gliding home. Initialize records the sprite, sorting and masking that the glide restores, so it
 * has to run before the first touch. Renderers below the item follow its layer changes through the
 * pairs gathered in CalculateChildrenForLayer.
 */
#include "location/items/item_def_drag.h"

#include "core/debug/debug_data.h"
#include "engine/draw/canvas.h"

namespace location {
namespace {

bool AreAreasShown() { return DebugDataContainer::IsDebugEnabled && DebugDataContainer::ShowPlacingArea; }

}  // namespace

void ItemDefDrag::Initialize(Ref<Location> loc) {
  ItemWithPlacingArea::Initialize(loc);
  srs = node->Get<SpriteRenderer>();
  DefLayerName = srs->sortingLayer;
  DefSortOrder = srs->sortingOrder;
  spriteOrigin = srs->sprite;
  initialSpriteMaskInteraction = srs->maskInteraction;
  // Falls back to the item's own picture, so SnapTo can assign destSprite without a test.
  if (!destSprite) destSprite = spriteOrigin;
  if (targetTransform) targetTransform->SetActive(startDestTransformOn);
  CalculateChildrenForLayer();
}

void ItemDefDrag::TouchDown(Vec3 mouseWorldPos) {
  if (IsPlaced()) return;
  if (AreAreasShown()) ShowArea(true);
  OnTouchedDown.Invoke();
  // The item may be caught while it glides back; a tween left running would pull it away from the
  // finger.
  tween::Kill(node);
  // Worked out from originScale and not from the present scale, so repeated presses do not enlarge
  // it step by step.
  node->SetLocalScale(originScale * dragScaleFactor);
  ShiftUnderMousePos(PointerInWorld());
  node->SetLocalAngles(dragRotation);
  srs->maskInteraction = MaskInteraction::None;
  BringToFront(srs);
  CarryOverInterface(true);
  PlayItemPickedSound();
}

void ItemDefDrag::Dragged(Vec3 mouseWorldPos) {
  if (!IsPlaced()) ShiftUnderMousePos(mouseWorldPos);
}

void ItemDefDrag::ShiftUnderMousePos(Vec2 mousePos) { node->SetPosition(mousePos + Vec2(0, dragUpShift)); }

void ItemDefDrag::TouchUp(bool isDragged) {
  if (IsPlaced()) return;
  if (AreAreasShown()) ShowArea(false);
  OnTouchedUp.Invoke();
  node->SetLocalScale(originScale);

  Ref<Node> target;
  bool isInside = false;
  // Conditions are tested before the decoy flag, so a decoy dropped while one of them fails counts
  // as a refused drop and never reaches PlacedAsDecoy.
  if (!CanPlaceInDestArea(target, isInside)) {
    if (isInside) OnAreaWhenCannotPlace.Invoke();
    TouchUpOutsideDestPlace();
  } else if (IsDecoy()) {
    PlacedAsDecoy();
  } else {
    // Only a placed item leaves the interface layer at once. One that is sent back stays above it
    // until the glide ends.
    CarryOverInterface(false);
    TouchUpInsideDestArea(target);
  }
}

void ItemDefDrag::SettleWhereLetGo() {
  if (AreAreasShown()) ShowArea(false);
  node->SetLocalScale(originScale);
  BringToDefLayer(srs, DefLayerName, DefSortOrder);
  srs->maskInteraction = initialSpriteMaskInteraction;
  CarryOverInterface(false);
}

bool ItemDefDrag::CanPlaceInDestArea(Ref<Node>& targetTr, bool& isInsidePlaceableArea) {
  const bool isAllowed = EvaluateAdditionalCondition();
  isInsidePlaceableArea = IsInsidePlaceableArea(targetTransform, placingAreaRadius);
  // Both out values are set even when the answer is false, for TouchUp uses isInsidePlaceableArea
  // to tell a refused drop from a miss.
  targetTr = targetTransform;
  return isAllowed && isInsidePlaceableArea;
}

bool ItemDefDrag::EvaluateAdditionalCondition() const {
  // An empty list counts as fulfilled, so an item without conditions can be placed at once.
  return std::ranges::all_of(boolRefsForAdditionalCondition, &BoolReference::GetBoolValue) &&
         std::ranges::all_of(AdditionalConditionForPlacing, [](const Predicate& holds) { return holds(); });
}

void ItemDefDrag::TouchUpInsideDestArea(Ref<Node> targetTr) {
  // The item is moved first, so ActionFinished runs with it already at the destination; its final
  // angles and layer are set only afterwards.
  SnapTo(targetTr);
  ActionFinished();
  SettleInPlace();
}

void ItemDefDrag::SnapTo(Ref<Node> targetTr) {
  node->SetPosition(Vec2((overrideDestPos ? overrideDestPos : targetTr)->Position()));
  // Multiplies the present scale, which is why TouchUp first undoes the lift: an origin scale of 2
  // with a factor of 0.5 gives 1, where a lifted 2.4 would give 1.2.
  node->SetLocalScale(node->LocalScale() * destScaleFactor);
  srs->sprite = destSprite;
  if (changeDestParent) node->SetParent(targetTr);
}

void ItemDefDrag::SettleInPlace() {
  // These angles are local, so they are set after any change of parent and count from the new one.
  node->SetLocalAngles(destRotation);
  if (!setDestLayer) return;
  BringToCustomLayer(srs, destLayerName.value_or(DefLayerName), destSortingOrder.value_or(DefSortOrder + 1));
}

void ItemDefDrag::ActionFinished() {
  ItemInter::ActionFinished();
  if (hideAfterInteraction) node->SetActive(false);
  // An item that keeps its interaction is not marked as placed, and so can be lifted again.
  SetPlaced(disableInteractionAtFinish);
  if (targetTransform) targetTransform->SetActive(endDestTransformOn);
  PlayItemDropSound();
}

void ItemDefDrag::FinishQuietly() {
  // A hidden item is not moved to its destination, since nobody would see it there.
  if (hideAfterInteraction) {
    node->SetActive(false);
  } else if (targetTransform) {
    SnapTo(targetTransform);
    SettleInPlace();
  }
  ItemInter::FinishQuietly();
  SetPlaced(disableInteractionAtFinish);
}

void ItemDefDrag::PlacedAsDecoy() {
  OnDecoyPlacedInArea.Invoke();
  TouchUpOutsideDestPlace();
}

void ItemDefDrag::TouchUpOutsideDestPlace() {
  MoveBackToOriginalPosition({this, [this] { OnMovedBackAfterOutsidePlaced.Invoke(); }});
  OnTouchUpOutsideArea.Invoke();
}

void ItemDefDrag::MoveBackToOriginalPosition(Action OnMovedBack) {
  srs->sprite = spriteOrigin;
  // Layer, interface and masking are restored only on arrival, so the item glides above the scene
  // instead of slipping behind it halfway.
  tween::LocalMove(node, originLocPos, moveBackDuration).Ease(Ease::OutSine).OnComplete(this, [this, OnMovedBack] {
    BringToDefLayer(srs, DefLayerName, DefSortOrder);
    CarryOverInterface(false);
    srs->maskInteraction = initialSpriteMaskInteraction;
    OnMovedBack();
  });
  tween::LocalRotate(node, originLocRotationEuler, moveBackDuration);
}

void ItemDefDrag::PlayItemPickedSound() {
  if (!isPickSoundOn) return;
  if (!pickUpSound) return SoundManager::PlayDragPickedSound();
  SoundManager::PlaySound(pickUpSound);
}

void ItemDefDrag::PlayItemDropSound() {
  if (!isDropSoundOn) return;
  if (!dropSound) return SoundManager::PlayDragDroppedSound();
  SoundManager::PlaySound(dropSound);
}

// ---- Sorting

void ItemDefDrag::CalculateChildrenForLayer() {
  _itemAndLayerPair = ObjectAndLayerPair(srs);
  _itemChildrenAndLayerPairs.clear();
  for (const auto& renderer : node->GetAllInChildren<Renderer>()) {
    // The search also returns renderers on the item's own node. They are left out because the base
    // class sorts the item itself.
    if (renderer->node != node) _itemChildrenAndLayerPairs.emplace_back(renderer);
  }
}

void ItemDefDrag::BringToFront(Ref<Renderer> sr) {
  ItemInter::BringToFront(sr);
  MoveChildrenToLayer(VERY_TOP_LAYER_NAME, kLiftedOrder);
}

void ItemDefDrag::CarryOverInterface(bool isCarried) {
  Ref<OverInterface> over = node->Get<OverInterface>();
  // The component is added at the first lift and from then on only switched on and off. Releasing
  // an item that has none does nothing.
  if (!over && isCarried) {
    over = node->Add<OverInterface>();
    over->order = kCarriedOverInterfaceOrder;
  }
  if (over) over->SetEnabled(isCarried);
}

void ItemDefDrag::BringToCustomLayer(Ref<SpriteRenderer> sr, SortingLayer layerName, int sortOrder) {
  ItemInter::BringToCustomLayer(sr, layerName, sortOrder);
  MoveChildrenToLayer(layerName, sortOrder);
}

void ItemDefDrag::BringToDefLayer(Ref<SpriteRenderer> sr, SortingLayer defLayerName, int sortOrder) {
  ItemInter::BringToDefLayer(sr, defLayerName, sortOrder);
  for (const auto& child : _itemChildrenAndLayerPairs) child.BringToDefault();
}

void ItemDefDrag::MoveChildrenToLayer(SortingLayer layerName, int sortOrder) {
  for (const auto& child : _itemChildrenAndLayerPairs) {
    // Keeps each child's default distance: with the item at 5 and a child at 7, moving the item to
    // order 100 puts the child at 102.
    child.ChangeLayer(layerName, sortOrder + child.DefaultSortingOrder - _itemAndLayerPair.DefaultSortingOrder);
  }
}

// ---- Starting again

void ItemDefDrag::StopForReinit(bool keepOldSortingData) {
  tween::Kill(node);
  CarryOverInterface(false);
  // If this is skipped, the present layer and order stay, and the Initialize that follows records
  // them as the defaults.
  if (keepOldSortingData) BringToDefLayer(srs, DefLayerName, DefSortOrder);
}

void ItemDefDrag::ReinitAtOriginLocalPos(bool keepOldSortingData) {
  StopForReinit(keepOldSortingData);
  srs->maskInteraction = initialSpriteMaskInteraction;
  node->SetLocalPosition(originLocPos);
  ResetItem();
  Initialize(location);
}

void ItemDefDrag::ReinitAtOriginPos(bool keepOldSortingData) {
  StopForReinit(keepOldSortingData);
  node->SetPosition(originPos);
  ResetItem();
  Initialize(location);
}

void ItemDefDrag::ReinitAtPos(Vec2 pos, bool keepOldSortingData) {
  // Only x and y are replaced. The new origin lasts, so later returns to originPos lead here too.
  originPos = {pos, originPos.z};
  ReinitAtOriginPos(keepOldSortingData);
}

}  // namespace location
