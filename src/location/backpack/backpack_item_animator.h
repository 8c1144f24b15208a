#pragma once

#include "location/backpack/backpack.h"

namespace location {

class Findable;

/// Flies things into a backpack. A flight goes on without the animator that began it.
class BackpackItemAnimator {
 public:
  static constexpr float ANIM_DUR = 0.9f;

  BackpackItemAnimator(Ref<Camera> cam, Ref<Backpack> backpack) : _backpack(backpack), _cam(cam) {}

  /// On arrival the item appears in the belt.
  void MoveItemToBackpack(Ref<ItemForBackpack> item, bool destroyAfterAnimation, Action OnMoveToBackpackFinished) const;
  /// Await it at once: it needs the animator for its first step.
  Routine MoveItemToBackpackWaiting(Ref<ItemForBackpack> item, bool destroyAfterAnimation) const;
  void MoveItemToBackpack(Ref<Findable> findable, bool destroyAfterAnimation, Action OnMoveToBackpackFinished) const;
  void MoveItem(Ref<Node> tr, Vec2 finalScale, Action onCompleted, bool destroyAfterAnimation) const;

 private:
  Ref<Backpack> _backpack;
  Ref<Camera> _cam;
};

}  // namespace location
