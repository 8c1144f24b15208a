/*
 * Moves the picture by the pointer's world-space steps, keeps it inside the frame, and after each
 * step decides whether the hidden item can be clicked.
 */
#include "story/06_forensic/drag_pic.h"

namespace story::forensic {

void DragPic::Describe(Type<DragPic>& type) {
  using Self = DragPic;
  type.Inject(&Self::Construct).Needs<Collider>();
  type.Required("LD", &Self::LD).Required("RT", &Self::RT);
  type.Required("collectableLD", &Self::collectableLD).Required("collectableRT", &Self::collectableRT);
  type.Required("number_53_collectable", &Self::number_53_collectable);
}
REGISTER_COMPONENT(DragPic);

Vec2 DragPic::PointerInWorld() const { return _cameraProvider->MainCamera()->ScreenToWorld(Input::Pointer()); }

void DragPic::OnPointerDown() { _mousePrevPos = PointerInWorld(); }

void DragPic::OnPointerHeld() {
  if (!tr) tr = node;
  // The first held frame takes its own position as the start, so the picture doesn't jump.
  if (!std::exchange(_isInitialized, true)) _mousePrevPos = PointerInWorld();
  const Vec2 pointer = PointerInWorld();
  const Vec2 low = LD->Position(), high = RT->Position();
  const Vec2 moved = glm::clamp(Vec2(tr->Position()) + pointer - _mousePrevPos, low, high);
  tr->SetPosition(Vec3(moved, tr->Position().z));
  // Kept even when the clamp held the picture back, so it follows at once when the pointer turns
  // round: stopped at x = 5, a step of -0.1 gives 4.9.
  _mousePrevPos = pointer;
  UpdateCollectable();
}

void DragPic::UpdateCollectable() {
  const Vec2 at = tr->Position(), low = collectableLD->Position(), high = collectableRT->Position();
  // The edges count as free.
  const bool isFree = at.x >= low.x && at.x <= high.x && at.y >= low.y && at.y <= high.y;
  number_53_collectable->EnableInteraction(isFree);
}

}  // namespace story::forensic
