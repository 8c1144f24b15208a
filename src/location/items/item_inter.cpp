/*
 * Takes an item from its rest pose to its finish. `Initialize` clears the placed state, records
 * the rest pose and sets the collider, which decides whether the item can be touched.
 * `ActionFinished` then marks it placed, plays its sound, starts the optional final move and tells
 * the listeners. `FinishQuietly` reaches the same state without sound or events, and both use
 * `StartFinalMove`, so the two ways end in one pose.
 */
#include "location/items/item_inter.h"

#include "core/debug/debug_data.h"
#include "core/debug/my_gizmos.h"

namespace location {

void ItemInter::Describe(Type<ItemInter>& type) {
  type.Inject(&ItemInter::Construct).Needs<Collider>().Needs<GestureDetector>();
  type.Field("disableInteractionAtStart", &ItemInter::disableInteractionAtStart);
  type.Field("disableInteractionAtFinish", &ItemInter::disableInteractionAtFinish);
  type.Field("changeWorldZPos", &ItemInter::changeWorldZPos).Field("worldZPos", &ItemInter::worldZPos);
  type.Field("initItselfAtStart", &ItemInter::initItselfAtStart);

  type.Field("isMovedAfterFinished", &ItemInter::isMovedAfterFinished);
  // These two go through setters because giving either one also switches the final move on.
  type.Field("targetToMove", &ItemInter::SetTargetToMove).Field("moveBy", &ItemInter::SetMoveBy);
  type.Field("moveDuration", &ItemInter::moveDuration).Field("moveEase", &ItemInter::moveEase);
  type.Field("usePosition", &ItemInter::usePosition).Field("positionToMove", &ItemInter::positionToMove);
  type.Field("changeRotation", &ItemInter::changeRotation).Field("finalRotation", &ItemInter::finalRotation);
  type.Field("changeScale", &ItemInter::changeScale).Field("finalScale", &ItemInter::finalScale);

  type.Field("actionFinishedEvent", &ItemInter::actionFinishedEvent);
  type.Field("OnMoveFinished", &ItemInter::OnMoveFinished);
  type.Field("OnTouchedDown", &ItemInter::OnTouchedDown).Field("OnTouchedUp", &ItemInter::OnTouchedUp);

  type.Handler("EnableInteraction", &ItemInter::EnableInteraction).Handler("ResetItem", &ItemInter::ResetItem);
  type.Handler("ActionFinished", &ItemInter::ActionFinished).Handler("FinishQuietly", &ItemInter::FinishQuietly);
  type.Handler("SetDisableInteractionAtFinish", &ItemInter::SetDisableInteractionAtFinish);
  type.Bool("IsPlaced", &ItemInter::IsPlaced).Bool("IsInteractionEnabled", &ItemInter::IsInteractionEnabled);

  // Taken this early because the check below dereferences it, before `Initialize` has run.
  type.AfterLoad([](ItemInter& self) { self.attachedCollider = self.node->Get<Collider>(); });
  type.Check([](ItemInter& self) {
    RequireFingerSized(*self.attachedCollider);
    // `StartFinalMove` dereferences `targetToMove` whenever `usePosition` is off, so a move needs
    // one or the other.
    Require(!self.isMovedAfterFinished || self.usePosition || self.targetToMove, "it has nowhere to move to");
  });
}
// Registered so that a template can set the fields of whichever kind of item its user picks.
REGISTER_COMPONENT(ItemInter);

void ItemInter::SetTargetToMove(Ref<Node> target) {
  targetToMove = target;
  if (target) isMovedAfterFinished = true;
}

// A zero offset leaves the move off. Otherwise the offset is added to the present local position:
// an item at (2, 1) with `moveBy` (0, -3) ends at (2, -2). As this sets `usePosition`, it wins
// over a `targetToMove`.
void ItemInter::SetMoveBy(Vec2 offset) {
  if (offset == Vec2(0)) return;
  isMovedAfterFinished = usePosition = true;
  positionToMove = Vec2(node->LocalPosition()) + offset;
}

void ItemInter::OnFirstFrame() {
  GestureAdapter::OnFirstFrame();
  // This calls `Initialize` and not `InitializeItem`, so `OnInitialized` is not raised for such an
  // item.
  if (initItselfAtStart) Initialize({});
}

void ItemInter::Initialize(Ref<Location> loc) {
  SetPlaced(false);
  IsInitialized = true;
  // Must come before the rest pose is recorded, or that would keep the old depth.
  if (changeWorldZPos) node->SetPosition(Vec3(Vec2(node->Position()), worldZPos));
  InitOriginTransform();
  location = loc;
  attachedCollider = node->Get<Collider>();
  EnableInteraction(!disableInteractionAtStart);
  if (DebugDataContainer::IsDebugEnabled && DebugDataContainer::ShowCollider) {
    MyGizmos::VisualizeCollider(node, attachedCollider);
  }
}

void ItemInter::InitializeItem(Ref<Location> loc) {
  Initialize(loc);
  OnInitialized.Invoke();
}

// Also runs when the parent changes, so the local values stay relative to the present parent.
// `RestPosition` depends on that.
void ItemInter::InitOriginTransform() {
  originPos = node->Position();
  originLocPos = node->LocalPosition();
  originLocRotation = originLocRotationEuler = node->LocalAngles();
  originScale = node->LocalScale();
}

// The interaction switch is set before the listeners are told, so a listener can turn the item on
// again and have it stay on.
void ItemInter::ActionFinished() {
  SetPlaced(true);
  PlayActionFinishedSound();
  EnableInteraction(!disableInteractionAtFinish);
  MoveAfterActionFinished();
  NotifyActionFinished();
}

void ItemInter::NotifyActionFinished() {
  OnActionFinishedCallback.Invoke();
  actionFinishedEvent.Invoke();
}

void ItemInter::FinishQuietly() {
  SetPlaced(true);
  EnableInteraction(!disableInteractionAtFinish);
  if (!isMovedAfterFinished) return;
  // Started without the callback that `MoveAfterActionFinished` attaches, so jumping to the end
  // raises no `OnMoveFinished`.
  StartFinalMove();
  tween::Complete(node);
}

void ItemInter::MoveAfterActionFinished() {
  if (isMovedAfterFinished) StartFinalMove().OnComplete(this, [this] { OnMoveFinished.Invoke(); });
}

// The tweens share one duration and start together, so the end of the position tween stands for
// the end of the whole move. `changeRotation` and `changeScale` count only with `usePosition`; a
// target hands over its scale and angles in any case. Those two are copied as local values while
// the position is a world one, so the item matches its target in size and angle only where their
// parents agree in both.
Tween ItemInter::StartFinalMove() {
  if (usePosition) {
    if (changeRotation) tween::Rotate(node, finalRotation, moveDuration).Ease(moveEase);
    if (changeScale) tween::Scale(node, finalScale, moveDuration).Ease(moveEase);
    return tween::LocalMove(node, positionToMove, moveDuration).Ease(moveEase);
  }
  tween::Scale(node, targetToMove->LocalScale(), moveDuration).Ease(moveEase);
  tween::Rotate(node, targetToMove->LocalAngles(), moveDuration).Ease(moveEase);
  return tween::Move(node, Vec2(targetToMove->Position()), moveDuration).Ease(moveEase);
}

void ItemInter::BringToCustomLayer(Ref<SpriteRenderer> sr, SortingLayer layerName, int sortOrder) {
  sr->SetSorting(layerName, sortOrder);
}

void ItemInter::BringToDefLayer(Ref<SpriteRenderer> sr, SortingLayer defLayerName, int sortOrder) {
  sr->SetSorting(defLayerName, sortOrder);
}

void ItemInter::BringToFront(Ref<Renderer> sr) { sr->SetSorting(VERY_TOP_LAYER_NAME, kLiftedOrder); }

// Without a collider nothing is switched, and the warning is given only while the component is
// alive.
void ItemInter::EnableInteraction(bool isEnabled) {
  if (attachedCollider) {
    attachedCollider->SetEnabled(isEnabled);
  } else if (IsAlive()) {
    Log::Warning("NAme {}", node->name);
  }
}

Vec3 ItemInter::PointerInWorld() const { return cameraProvider->MainCamera()->ScreenToWorld(Input::Pointer()); }

}  // namespace location
