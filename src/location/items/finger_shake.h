#pragma once

#include "location/items/item_def_shake.h"

namespace location {

/// A shake that a finger or a mouse can give as well as the device: each turn of a drag back and forth over the thing
/// counts as one shake, however slow the hand. Every `shake_item` is one.
class FingerShake : public ItemDefShake {
 public:
  static void Describe(Type<FingerShake>& type);
  void TouchDown(Vec3 mouseWorldPos) override;
  void Dragged(Vec3 mouseWorldPos) override;

  /// World units a finger must travel one way before turning back counts.
  float swing = 0.5f;

 private:
  /// Where the press began, the furthest point of the present stroke, and its way: -1, 1, or 0 before the first.
  float startX = 0;
  float furthestX = 0;
  int way = 0;
  int turns = 0;
};

}  // namespace location
