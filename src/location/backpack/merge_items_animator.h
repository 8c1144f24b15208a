#pragma once

#include "location/backpack/backpack_item_drag.h"

namespace location {

/// Pulls two belt items apart and knocks them together with a flash, in 1.5 s.
class MergeItemsAnimator : public Behaviour {
 public:
  static void Describe(Type<MergeItemsAnimator>& type);

  void MakeMergeItemsEffect(Ref<BackpackItemDrag> itemDragged, Ref<BackpackItemDrag> itemAtPlace, Action onCompleted);
  Routine MakeMergeItemsCoroutine(Ref<BackpackItemDrag> itemDragged, Ref<BackpackItemDrag> itemAtPlace,
                                  Action onCompleted);

  /// Its object is active only while the effect runs, so a collider on it keeps other touches out.
  Ref<SpriteRenderer> darkBg;
  Ref<SpriteRenderer> glow;
  Ref<Node> mergePosTr;

 private:
  Tween Flash(Vec3 position);
};

}  // namespace location
