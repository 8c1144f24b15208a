/*
 * Finishes an item on a click, first collecting the Findable if the node carries one. That same
 * Findable changes the sounds: with it the finishing sound is skipped, and a release after a drag
 * plays the wrong-gesture one.
 */
#include "location/items/item_def_click.h"

#include "location/finding/findable.h"

namespace location {

void ItemDefClick::Describe(Type<ItemDefClick>& type) {
  type.Base<ItemInter>();
  type.Field("disableClickSound", &ItemDefClick::disableClickSound).Field("clickSound", &ItemDefClick::clickSound);
  type.AfterLoad([](ItemDefClick& self) { self.sr = self.node->Get<SpriteRenderer>(); });
}
REGISTER_COMPONENT(ItemDefClick);

void ItemDefClick::Initialize(Ref<Location> loc) {
  findable = node->Get<Findable>();
  sr = node->Get<SpriteRenderer>();
  ItemInter::Initialize(loc);
}

void ItemDefClick::TouchUp(bool isDragged) {
  if (isDragged && findable) SoundManager::PlayWrongGestureSound();
}

void ItemDefClick::clicked() {
  if (findable) {
    // Interaction goes off before Collect, so the collecting runs on an item already closed to
    // touch.
    EnableInteraction(false);
    findable->Collect();
  }
  ActionFinished();
}

void ItemDefClick::PlayActionFinishedSound() {
  if (findable || disableClickSound) return;
  if (clickSound) {
    SoundManager::PlaySound(clickSound);
  } else {
    SoundManager::PlayItemClickedSound();
  }
}

Routine ItemDefClick::showCoin(float waitTime) {
  co_await Seconds(waitTime);
  node->SetActive(true);
  // Cleared right after activation, so the fade starts from nothing.
  sr->color = kWhite.WithAlpha(0);
  tween::Fade(sr, 1, 0.5f);
}

}  // namespace location
