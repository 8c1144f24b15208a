/*
 * Checks on each frame whether a shown belt reaches this node, and starts a move only when the
 * answer changes. It measures from the node's home and not from where it stands now; otherwise
 * stepping aside could itself change the answer and send the node back and forth.
 */
#include "location/sides/clear_of_belt.h"

#include "location/backpack/backpack.h"

namespace location {

void ClearOfBelt::Describe(Type<ClearOfBelt>& type) {
  type.Field("by", &ClearOfBelt::by).Field("duration", &ClearOfBelt::duration);
}
REGISTER_COMPONENT(ClearOfBelt);

void ClearOfBelt::OnEnabled() {
  // Taken the first time only: a node enabled again while it stands aside would otherwise take
  // that place for its home.
  if (!home) home = node->LocalPosition();
  Step(IsReached(), 0);
}

void ClearOfBelt::OnFrame() {
  if (const bool reached = IsReached(); reached != isAside) Step(reached, duration);
}

bool ClearOfBelt::IsReached() {
  // The backpacks come with the location, which may be built after this.
  if (backpacks.empty()) backpacks = World::FindAll<Backpack>();
  const Ref<Node> parent = node->Parent();
  const Ref<Collider> collider = node->Get<Collider>();
  // Without a sized collider the edge is the node's centre. With no parent, a home at x 5 and a
  // box 2 wide, the edge is at 4: a pocket ending at 4.5 reaches it, one ending at exactly 4 does
  // not.
  const float halfWidth = collider && collider->size ? collider->size->x / 2 : 0;
  const float left = (parent ? parent->LocalToWorld(Vec2(*home)) : Vec2(*home)).x - halfWidth;
  return std::ranges::any_of(backpacks, [&](const Ref<Backpack>& backpack) {
    if (!backpack || !backpack->node->IsActiveInHierarchy() || !backpack->IsShown()) return false;
    return std::ranges::any_of(backpack->itemsSlots, [&](const Ref<Node>& slot) {
      const Ref<SpriteRenderer> pocket = slot ? slot->Get<SpriteRenderer>() : Ref<SpriteRenderer>();
      return pocket && slot->IsActiveInHierarchy() && pocket->Bounds().max.x > left;
    });
  });
}

void ClearOfBelt::Step(bool aside, float seconds) {
  // Set as the move starts, not when it ends, or OnFrame would start the move afresh on every
  // frame.
  isAside = aside;
  // The goal is reckoned from home, so turning back halfway adds up no drift.
  const Vec3 to = *home + (aside ? Vec3(by, 0) : Vec3(0));
  tween::Kill(node);
  if (seconds <= 0) return node->SetLocalPosition(to);
  tween::LocalMove(node, to, seconds).Ease(Ease::OutSine);
}

}  // namespace location
