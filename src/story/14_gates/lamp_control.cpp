/*
 * Lifts a sprite to the top sorting layer while an item is held and puts it back on release. The
 * sprite's own sorting is read before the drag events are subscribed to, so a release has real
 * values to restore.
 */
#include "story/14_gates/lamp_control.h"

namespace story::gates {

void LampControl::Describe(Type<LampControl>& type) {
  using Self = LampControl;
  type.Required("_lampDrag", &Self::_lampDrag).Required("_symbol", &Self::_symbol);
  type.Field("_minDistance", &Self::_minDistance).Field("_maxDistance", &Self::_maxDistance);
  type.Bool("IsDragging", &Self::IsDragging);
}
REGISTER_COMPONENT(LampControl);

void LampControl::OnFirstFrame() {
  _maxDistance = glm::distance(Vec2(node->Position()), Vec2(_symbol->node->Position()));
  symbolLayer = _symbol->sortingLayer;
  symbolOrder = _symbol->sortingOrder;
  _lampDrag->OnTouchedDown.Add(this, &LampControl::LampTouchedDown);
  _lampDrag->OnTouchedUp.Add(this, &LampControl::LampTouchedUp);
}

void LampControl::OnDestroyed() {
  // The dragged item may be gone before this object is destroyed.
  if (_lampDrag) {
    _lampDrag->OnTouchedDown.Remove(this);
    _lampDrag->OnTouchedUp.Remove(this);
  }
}

void LampControl::LampTouchedDown() {
  _isDragging = true;
  // The order is passed unchanged; the layer alone does the lifting.
  _symbol->SetSorting(SortingLayer::VeryTop, symbolOrder);
}

void LampControl::LampTouchedUp() {
  _isDragging = false;
  _symbol->SetSorting(symbolLayer, symbolOrder);
}

}  // namespace story::gates
