/*
 * Lets the player drag magnets onto their stickers and checks the order in which they went on.
 * MagnetDraggable follows the pointer and raises an event when it is placed, lifted off or dropped
 * elsewhere. MagnetsController counts the placed magnets from those events and gives each new one
 * the current count as its order. Once all orders match the solution, it hides the magnets and
 * shows the hidden object.
 */
#include "story/08_radio_station/magnets.h"

namespace story::radio_station {

void MagnetDraggable::Describe(Type<MagnetDraggable>& type) {
  using Self = MagnetDraggable;
  type.Needs<Collider>()
      .Required("_yellowSticker", &Self::_yellowSticker)
      .Field("boundsCollider", &Self::boundsCollider);
  type.Required("_solutionOrder", &Self::_solutionOrder).Field("closeEnoughDistance", &Self::closeEnoughDistance);
  type.Field("_upShift", &Self::_upShift).Field("OnMagnetPlaced", &Self::OnMagnetPlaced);
  type.Field("OnMagnetRemoved", &Self::OnMagnetRemoved).Field("OnMagnetDropped", &Self::OnMagnetDropped);
  type.Bool("IsPlaced", &Self::IsPlaced);
  type.Bool("IsInRightPlace", &Self::IsInRightPlace);
  // The count is raised before it is handed out, so the first magnet gets 1 and a solution order
  // of 0 could not be met.
  type.Check([](Self& self) { Require(self._solutionOrder >= 1, "the solution order counts from 1"); });
}
REGISTER_COMPONENT(MagnetDraggable);

void MagnetDraggable::OnFirstFrame() {
  cam = Camera::Main();
  _spriteRenderer = node->Get<SpriteRenderer>();
  if (!boundsCollider) {
    Log::Error("Bounds Collider is not set! Dragging will not be restricted.");
    return;
  }
  // Read once, so moving the collider later does not move the limits.
  const Box bounds = boundsCollider->Bounds();
  _minBounds = bounds.min;
  _maxBounds = bounds.max;
  hasBounds = true;
}

void MagnetDraggable::OnPointerDown() {
  isHeld = true;
  // Raised only for a magnet that was on its sticker, so each removal matches one earlier placing
  // in the controller's count.
  if (_isPlaced) OnMagnetRemoved.Invoke(this);
  _isPlaced = false;
  if (_spriteRenderer) _spriteRenderer->sortingLayer = SortingLayer::VeryTop;
}

void MagnetDraggable::OnPointerHeld() {
  if (!isHeld || !cam) return;
  const Vec3 pointer = cam->ScreenToWorld(Input::Pointer());
  Vec2 place = Vec2(pointer) + Vec2(_upShift);
  // The limits apply after the shift, so they hold the magnet itself and not the finger.
  if (hasBounds) place = glm::clamp(place, _minBounds, _maxBounds);
  // The pointer is taken at the magnet's own depth, so the magnet keeps its z.
  node->SetPosition(Vec3(place, node->Position().z));
}

void MagnetDraggable::OnPointerUp() {
  // A release without a press before it is ignored.
  if (!std::exchange(isHeld, false)) return;
  if (_spriteRenderer) _spriteRenderer->sortingLayer = SortingLayer::MiniGame;
  const Vec3 sticker = _yellowSticker->Position();
  // Depth is left out of the distance, and a magnet let go at exactly closeEnoughDistance still
  // snaps.
  if (glm::distance(Vec2(node->Position()), Vec2(sticker)) > closeEnoughDistance) {
    OnMagnetDropped.Invoke(this);
    return;
  }
  // Must be set before the event: the controller asks IsPlaced while handling it.
  _isPlaced = true;
  node->SetPosition(Vec3(Vec2(sticker), node->Position().z));
  OnMagnetPlaced.Invoke(this);
}

void MagnetsController::Describe(Type<MagnetsController>& type) {
  using Self = MagnetsController;
  type.Required("_findable", &Self::_findable).Required("_magnets", &Self::_magnets);
  type.Required("_placedMagnetSpriteRenderer", &Self::_placedMagnetSpriteRenderer);
  type.Field("_magnetDropSound", &Self::_magnetDropSound).Field("OnWrongOrder", &Self::OnWrongOrder);
  type.Field("OnWrongSpot", &Self::OnWrongSpot);
}
REGISTER_COMPONENT(MagnetsController);

void MagnetsController::OnFirstFrame() {
  _initialOrder = _placedMagnetSpriteRenderer->sortingOrder;
  for (const auto& magnet : _magnets) {
    magnet->OnMagnetPlaced.Add(this, &MagnetsController::MagnetPlaced);
    magnet->OnMagnetRemoved.Add(this, &MagnetsController::MagnetRemoved);
    magnet->OnMagnetDropped.Add(this, &MagnetsController::MagnetDropped);
  }
}

void MagnetsController::MagnetPlaced(Ref<MagnetDraggable> magnet) {
  ++_placedCount;
  magnet->SetOrder(_placedCount);
  // With an initial order of 5, the second magnet placed gets 7.
  if (const auto renderer = magnet->Renderer()) renderer->sortingOrder = _placedCount + _initialOrder;
  const Vec3 at = magnet->node->LocalPosition();
  magnet->node->SetLocalPosition(Vec3(at.x, at.y, at.z - float(_placedCount)));
  if (_magnetDropSound) _magnetDropSound->PlayClip();
  CheckForSuccess();
}

void MagnetsController::MagnetRemoved(Ref<MagnetDraggable> magnet) {
  --_placedCount;
  if (const auto renderer = magnet->Renderer()) renderer->sortingOrder = kLiftedOrder;
  const Vec3 at = magnet->node->LocalPosition();
  // A fixed depth replaces what placing subtracted, so repeated lifting and placing does not add
  // up.
  magnet->node->SetLocalPosition(Vec3(at.x, at.y, kLiftedZ));
  // Solution orders start at 1, so -1 never counts as the right place.
  magnet->SetOrder(-1);
}

void MagnetsController::MagnetDropped(Ref<MagnetDraggable> magnet) {
  const Vec2 at(magnet->node->Position());
  const auto onItsSpot = [&](const auto& other) {
    // The magnet's own sticker is left out, and the reach is that of the dropped magnet, not of
    // the other one.
    return other != magnet && glm::distance(at, Vec2(other->Sticker()->Position())) <= magnet->closeEnoughDistance;
  };
  if (std::ranges::any_of(_magnets, onItsSpot)) OnWrongSpot.Invoke();
}

void MagnetsController::CheckForSuccess() {
  // Fails while any magnet is off the board. If the magnet with solution order 2 goes on first, it
  // holds order 1, and OnWrongOrder is raised at once.
  if (!std::ranges::all_of(_magnets, &MagnetDraggable::IsInRightPlace)) {
    const auto outOfOrder = [](const auto& magnet) { return magnet->IsPlaced() && !magnet->IsInRightPlace(); };
    if (std::ranges::any_of(_magnets, outOfOrder)) OnWrongOrder.Invoke();
    return;
  }
  _findable->SetActive(true);
  _placedMagnetSpriteRenderer->node->SetActive(false);
  for (const auto& magnet : _magnets) magnet->node->SetActive(false);
}

}  // namespace story::radio_station
