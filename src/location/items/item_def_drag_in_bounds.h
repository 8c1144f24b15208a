#pragma once

#include "location/items/placing_area.h"
#include "location/location_utils.h"

namespace location {

/// Pushed about within a rectangle, where it stays. It finishes when it is let go near its destination.
class ItemDefDragInBounds : public ItemWithPlacingArea {
 public:
  static void Describe(Type<ItemDefDragInBounds>& type);
  void TouchDown(Vec3 mouseWorldPos) override;
  void Dragged(Vec3 mouseWorldPos) override;
  void TouchUp(bool isDragged) override;
  void ActionFinished() override;

  /// Of its local position.
  FromTo<Vec2> dragBounds;
  Ref<Node> destPosTransform;

 private:
  Vec2 previousMousePos{0};
};

}  // namespace location
