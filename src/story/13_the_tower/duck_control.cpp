/*
 * Reuses one backpack item for several drops by counting down _count. After each use it completes
 * the matching hint step, raises the matching event, and then either hides the bag or aims it at
 * the next destination. Restarts take the same countdown through RestoreUsed, with other events.
 */
#include "story/13_the_tower/duck_control.h"

namespace story::tower {

void DuckControl::Describe(Type<DuckControl>& type) {
  using Self = DuckControl;
  type.Base<BackpackItemDrag>().Field("_oneSeedBag", &Self::_oneSeedBag).Field("_sprites", &Self::_sprites);
  type.Field("_targetTransform", &Self::_targetTransform).Field("_actionFinished", &Self::_actionFinished);
  type.Field("_steps", &Self::_steps).Field("_restored", &Self::_restored).Field("_count", &Self::_count);
  type.Handler("RestoreUsed", &Self::RestoreUsed).Handler("ShowRemaining", &Self::ShowRemaining);
  type.Check([](const Self& self) {
    // A count of 3 needs three pictures but just two destinations, because the first drop uses the
    // one the item already has.
    Require(self._sprites.size() >= std::size_t(self._count), "it needs a picture for every handful");
    Require(self._targetTransform.size() >= std::size_t(self._count) - 1, "it needs a destination for every handful");
  });
}
REGISTER_COMPONENT(DuckControl);

void DuckControl::OnFirstFrame() {
  BackpackItemDrag::OnFirstFrame();
  // Keeps the three listeners from being added twice should this run again.
  if (std::exchange(isListening, true)) return;
  OnActionFinishedCallback.Add(this, &DuckControl::OnUsed);
  OnTouchedDown.Add(this, &DuckControl::OnHeld);
  OnTouchedUp.Add(this, &DuckControl::OnLetGo);
}

void DuckControl::OnHeld() {
  if (_oneSeedBag) srs->sprite = _oneSeedBag;
}

void DuckControl::OnLetGo() {
  if (_count > 0) srs->sprite = _sprites.at(_count - 1);
}

void DuckControl::OnUsed() {
  if (_count <= 0) return;
  // The first drop has a count of 3 and so uses entry 2 of both lists; the bag is then aimed with
  // entry 1. Listeners still see the old count, as it drops after the event.
  const int i = _count - 1;
  if (i < int(_steps.size()) && _steps[i]) _steps[i]->CompleteStep();
  if (i < int(_actionFinished.size())) _actionFinished[i].Invoke();
  --_count;
  Reinit();
}

void DuckControl::Reinit() {
  if (_count == 0) {
    node->SetActive(false);
    return;
  }
  // The picture first, so that a drop that misses brings back this one and not the fuller bag.
  Aim();
  ReinitAtOriginLocalPos(true);
  node->SetActive(true);
  // The first destination keeps the radius that the scene gives it.
  if (_count < kHandfuls) SetNewPlacingArea(kPlacingRadius);
}

void DuckControl::Aim() {
  if (_count <= 0) return;
  if (!srs) srs = node->Get<SpriteRenderer>();
  srs->sprite = _sprites.at(_count - 1);
  if (_count < kHandfuls) SetNewDestination(_targetTransform.at(_count - 1));
}

void DuckControl::ShowRemaining() {
  if (_count == 0) return node->SetActive(false);
  // Before the item is initialised, just the picture and destination are set; the return to the
  // origin is left out.
  if (!IsInitialized) return Aim();
  Reinit();
}

void DuckControl::RestoreUsed(int used) {
  const int count = std::max(0, kHandfuls - used);
  // From 3 left, RestoreUsed(2) calls entries 2 and 1 and stops at 1 left. A later RestoreUsed(1)
  // asks for 2 left and changes nothing.
  while (_count > count) {
    const int i = _count - 1;
    if (i < int(_restored.size())) _restored[i].Invoke();
    --_count;
  }
  if (_count == 0) return node->SetActive(false);
  // Reinit would switch the node on, so a bag that is not yet showing is merely aimed.
  if (!IsInitialized || !node->IsActive()) return Aim();
  Reinit();
}

}  // namespace story::tower
