#pragma once

#include "location/items/item_inter.h"

namespace location {

class Findable;

/// Finished by a tap, which also collects the hidden object that it may carry.
class ItemDefClick : public ItemInter {
 public:
  static void Describe(Type<ItemDefClick>& type);

  void Initialize(Ref<Location> loc) override;
  void TouchUp(bool isDragged) override;
  void clicked() override;
  void PlayActionFinishedSound() override;

  /// Appears after that many seconds, fading in. Start it on a host that is active.
  Routine showCoin(float waitTime);

  bool disableClickSound = false;
  /// In place of the common one.
  AudioClip clickSound;

  Ref<Findable> findable;
  Ref<SpriteRenderer> sr;
};

}  // namespace location
