#include "location/sides/clear_of_belt.h"

#include "location/backpack/backpack.h"

namespace location {

void ClearOfBelt::Describe(Type<ClearOfBelt>& type) {
  type.Field("by", &ClearOfBelt::by).Field("duration", &ClearOfBelt::duration);
}
REGISTER_COMPONENT(ClearOfBelt);

void ClearOfBelt::OnEnabled() {
  if (!home) home = node->LocalPosition();
  Step(IsAnyBeltOut(), 0);
}

void ClearOfBelt::OnFrame() {
  if (const bool out = IsAnyBeltOut(); out != isAside) Step(out, duration);
}

bool ClearOfBelt::IsAnyBeltOut() {
  // The backpacks come with the location, which may be built after this.
  if (backpacks.empty()) backpacks = World::FindAll<Backpack>();
  return std::ranges::any_of(backpacks, [](const Ref<Backpack>& backpack) {
    return backpack && backpack->node->IsActiveInHierarchy() && backpack->IsShown();
  });
}

void ClearOfBelt::Step(bool aside, float seconds) {
  isAside = aside;
  const Vec3 to = *home + (aside ? Vec3(by, 0) : Vec3(0));
  tween::Kill(node);
  if (seconds <= 0) return node->SetLocalPosition(to);
  tween::LocalMove(node, to, seconds).Ease(Ease::OutSine);
}

}  // namespace location
