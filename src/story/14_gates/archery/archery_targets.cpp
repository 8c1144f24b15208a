/*
 * Turns the point where an arrow lands into a target and lets that target react. The controller
 * looks the target up through the physics colliders under the point, and the target's own hit
 * method decides what the hit leaves behind. The list gathered by Init serves the common reset
 * alone; lookups ask the physics scene and do not need it.
 */
#include "story/14_gates/archery/archery_targets.h"

namespace story::gates {

void AppleTarget::Describe(Type<AppleTarget>& type) {
  type.Required("hitRenderers", &AppleTarget::hitRenderers).Bool("IsTargetCompleted", &AppleTarget::IsTargetCompleted);
}
REGISTER_COMPONENT(AppleTarget);

void AppleTarget::OnArrowHit(Vec2) {
  // Every mark is shown already: there is no next one to show.
  if (hitCount >= std::ssize(hitRenderers)) return;
  hitRenderers.at(hitCount)->node->SetActive(true);
  ++hitCount;
  // With three marks, the hits take the count from 0 to 3, and the third sets the flag.
  if (hitCount == std::ssize(hitRenderers)) isTargetCompleted = true;
}

void AppleTarget::ResetTargetState() {
  hitCount = 0;
  for (const auto& mark : hitRenderers) mark->node->SetActive(false);
}

void DefaultTarget::Describe(Type<DefaultTarget>& type) {
  type.Required("arrowToInstantiate", &DefaultTarget::arrowToInstantiate)
      .Field("scaleFactor", &DefaultTarget::scaleFactor);
}
REGISTER_COMPONENT(DefaultTarget);

void DefaultTarget::OnArrowHit(Vec2 hitPosition) {
  const Ref<Node> arrow = Clone(arrowToInstantiate, node);
  arrow->SetActive(true);
  // Just in front of the target, whatever depth the template was drawn at.
  arrow->SetPosition(Vec3(hitPosition, node->Position().z - 0.05f));
  arrow->SetAngles(Vec3(0));
  arrow->SetLocalScale(Vec3(scaleFactor));
  // Kept so that the reset destroys these copies and leaves the template alone.
  spawnedArrows.push_back(arrow);
}

void DefaultTarget::ResetTargetState() {
  for (const auto& arrow : spawnedArrows) {
    if (arrow) arrow->Destroy();
  }
  spawnedArrows = {};
}

REGISTER_COMPONENT(ArcherTargetsController);

void ArcherTargetsController::Init() {
  targets.clear();
  for (const auto& target : node->GetAllInChildren<IArcheryTarget>()) {
    // This object counts even while inactive. A descendant that becomes active later is not reset
    // until Init runs again.
    if (target->node == node || target->node->IsActiveInHierarchy()) targets.push_back(target);
  }
}

bool ArcherTargetsController::CheckForTargetAtPosition(Vec2 position, Ref<IArcheryTarget>& target) const {
  for (const auto& collider : Physics::OverlapPoint(position)) {
    // Colliders without a target are passed over. If none has one, the caller's reference stays as
    // it was.
    if (const auto found = collider->node->Get<IArcheryTarget>()) {
      target = found;
      return true;
    }
  }
  return false;
}

void ArcherTargetsController::ResetAllTargets() {
  for (const auto& target : targets) {
    if (target) target->ResetTargetState();
  }
}

}  // namespace story::gates
