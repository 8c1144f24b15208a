/*
 * A tap switches the animal's collider off and starts a tween, and the end of that tween hands the
 * animal's number to the shared order control. RestartItem undoes this at any point.
 */
#include "story/12_hermits_house/book/animal_item.h"

#include "story/12_hermits_house/book/animals_order_control.h"

namespace story::hermits_house {

void AnimalItem::Describe(Type<AnimalItem>& type) {
  using Self = AnimalItem;
  type.Needs<Collider>().Required("_animalsOrderControl", &Self::_animalsOrderControl);
  type.Required("_toLocalPos", &Self::_toLocalPos).Required("_order", &Self::_order);
  type.Field("_clickSound", &Self::_clickSound);
  type.Handler("RestartItem", &Self::RestartItem).Bool("IsMoving", &Self::IsMoving);
}
REGISTER_COMPONENT(AnimalItem);

void AnimalItem::OnFirstFrame() {
  _initialLocalPosition = node->LocalPosition();
  _collider2D = node->Get<Collider>();
}

void AnimalItem::OnPointerDown() {
  if (!_collider2D || !_collider2D->IsEnabled()) return;
  // Off before the move starts, so that a second tap cannot report the same number twice. It stays
  // off after arrival, until RestartItem.
  _collider2D->SetEnabled(false);
  if (_clickSound) _clickSound->PlayClip();
  move = tween::LocalMove(node, _toLocalPos, kMoveSeconds).OnComplete(this, [this] {
    _animalsOrderControl->AnimalClicked(_order);
  });
}

void AnimalItem::RestartItem() {
  move.Kill();
  node->SetLocalPosition(_initialLocalPosition);
  node->SetLocalScale(Vec3(1));
  if (_collider2D) _collider2D->SetEnabled(true);
}

}  // namespace story::hermits_house
