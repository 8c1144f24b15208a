/*
 * Flies a node along a curve into the bag, with the lid open on the way. The public moves differ
 * in final scale and in what follows arrival, and all of them end in `MoveItem`.
 */
#include "location/backpack/backpack_item_animator.h"

#include "location/backpack/item_for_backpack.h"
#include "location/finding/findable.h"

namespace location {

void BackpackItemAnimator::MoveItemToBackpack(Ref<ItemForBackpack> item, bool destroyAfterAnimation,
                                              Action OnMoveToBackpackFinished) const {
  const auto arrive = [item, OnMoveToBackpackFinished] {
    item->BackpackItemDrag()->ActivateItem(item);
    OnMoveToBackpackFinished();
  };
  MoveItem(item->node, item->OriginScale() * item->MoveBackpackScale() * 0.65f, {item, arrive}, destroyAfterAnimation);
}

Routine BackpackItemAnimator::MoveItemToBackpackWaiting(Ref<ItemForBackpack> item, bool destroyAfterAnimation) const {
  const Signal arrived;
  MoveItemToBackpack(item, destroyAfterAnimation, arrived);
  co_await arrived;
}

void BackpackItemAnimator::MoveItemToBackpack(Ref<Findable> findable, bool destroyAfterAnimation,
                                              Action OnMoveToBackpackFinished) const {
  // The final scale is the present one, so the thing keeps its size, and no belt item is
  // activated.
  MoveItem(findable->node, findable->node->LocalScale(), std::move(OnMoveToBackpackFinished), destroyAfterAnimation);
}

void BackpackItemAnimator::MoveItem(Ref<Node> tr, Vec2 finalScale, Action onCompleted,
                                    bool destroyAfterAnimation) const {
  tween::Kill(tr);
  _backpack->OpenLid(true);

  const Vec3 from = tr->Position(), to = _backpack->node->Position();
  const Vec3 rise{from.x, Lerp(to.y, from.y, 0.4f), 0}, approach{_cam->node->Position().x, to.y, 0};
  // It holds copies and not the animator, which may be gone by then. Destroying comes last because
  // `onCompleted` may still read the node, as `ActivateItem` does for its sprite.
  const auto arrive = [=, backpack = _backpack] {
    backpack->OpenLid(false);
    onCompleted();
    if (destroyAfterAnimation) tr->Destroy();
  };
  tween::Path(tr, {to, rise, approach}, ANIM_DUR, PathType::Bezier).Ease(Ease::InSine).OnComplete(_backpack, arrive);
  // Shrinking starts after 0.63 s and takes 0.27 s, so it ends with the flight at 0.9 s.
  tween::Scale(tr, finalScale, 0.3f * ANIM_DUR).Delay(0.7f * ANIM_DUR);
}

}  // namespace location
