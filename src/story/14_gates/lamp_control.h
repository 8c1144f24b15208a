#pragma once

#include "location/items/item_def_drag.h"

namespace story::gates {

using namespace location;

/// The lamp, which lights up the sign in the dark tunnel mouth while it is carried: the sign is drawn over the dark
/// for as long as the lamp is held, and goes back under it when the lamp is let go.
class LampControl : public Behaviour {
 public:
  static void Describe(Type<LampControl>& type);

  bool IsDragging() const { return _isDragging; }

 private:
  void OnFirstFrame() override;
  void OnDestroyed() override;
  void LampTouchedDown();
  void LampTouchedUp();

  Ref<ItemDefDrag> _lampDrag;
  Ref<SpriteRenderer> _symbol;
  float _minDistance = 0.5f;
  float _maxDistance = 3;
  bool _isDragging = false;
  /// The sign's own sorting, given back when the lamp is let go.
  SortingLayer symbolLayer = SortingLayer::Default;
  int symbolOrder = 0;
};

}  // namespace story::gates
