/*
 * Lets the binoculars be dragged about, shifts the background against them, and reports when the
 * flying object enters or leaves their view. A touch records the starting positions that the drag
 * measures from, while the view is tested on every frame, dragged or not.
 */
#include "story/05_school/binoculars_drag.h"

namespace story::school {

void BinocularsDrag::Describe(Type<BinocularsDrag>& type) {
  using Self = BinocularsDrag;
  type.Base<ItemDefDrag>().Field("viewCollider", &Self::viewCollider).Field("ufoCollider", &Self::ufoCollider);
  type.Field("ufoLayerMask", &Self::ufoLayerMask).Field("backgroundToMove", &Self::backgroundToMove);
  type.Field("parallaxMultiplier", &Self::parallaxMultiplier);
  type.Field("OnUfoAppeared", &Self::OnUfoAppeared).Field("OnUfoDisappeared", &Self::OnUfoDisappeared);
  type.Bool("IsUfoVisible", &Self::IsUfoVisible);
}
REGISTER_COMPONENT(BinocularsDrag);

void BinocularsDrag::Initialize(Ref<Location> loc) { ItemDefDrag::Initialize(loc); }

void BinocularsDrag::TouchDown(Vec3 mouseWorldPos) {
  ItemDefDrag::TouchDown(mouseWorldPos);
  // Both starts are taken anew at each touch, so a second drag goes on from where the background
  // was left.
  dragStartPosition = node->Position();
  if (backgroundToMove) backgroundStartPositionOnDrag = backgroundToMove->Position();
}

void BinocularsDrag::Dragged(Vec3 mouseWorldPos) {
  ItemDefDrag::Dragged(mouseWorldPos);
  if (!backgroundToMove) return;
  // Measured from the start of the drag and not from the last call, so no error builds up. Moving
  // 5 units right at a multiplier of 0.2 shifts the background 1 unit left.
  const Vec2 moved = Vec2(node->Position()) - dragStartPosition;
  backgroundToMove->SetPosition(backgroundStartPositionOnDrag - parallaxMultiplier * moved);
}

void BinocularsDrag::TouchUp(bool) {
  if (!IsPlaced()) SettleWhereLetGo();
}

void BinocularsDrag::OnFrame() {
  if (!viewCollider || !ufoCollider) return;
  // The tag narrows the search, and the comparison then accepts this one collider alone.
  const bool isInView = std::ranges::count(Physics::Overlap(viewCollider->WorldShape(), ufoLayerMask), ufoCollider) > 0;
  // The events fire on a change, not on every frame that the object stays in view.
  if (isInView && !isUfoVisible) {
    isUfoVisible = true;
    OnUfoAppeared.Invoke();
  } else if (!isInView && isUfoVisible) {
    isUfoVisible = false;
    OnUfoDisappeared.Invoke();
  }
}

}  // namespace story::school
