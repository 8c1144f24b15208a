#pragma once

#include "engine/draw/sprite_mask.h"
#include "location/items/item_def_drag.h"

namespace story::forensic {

using namespace location;

/// A plug on a short lead: it goes only as far as the rectangle of its corners, and the socket's masks hide what of it
/// is pushed in.
class PlugDrag : public ItemDefDrag {
 public:
  static void Describe(Type<PlugDrag>& type);

  void TouchDown(Vec3 mouseWorldPos) override;
  void TouchUp(bool isDragged) override;
  void Dragged(Vec3 mouseWorldPos) override;
  void MoveBackToOriginalPosition(Action OnMovedBack) override;

  /// Marks at the lower left and upper right corners.
  Ref<Node> blPos, trPos;
  std::vector<Ref<SpriteMask>> plugMasks;

 private:
  void ShowOutsideMasks();
  void UpdateMasks();
};

}  // namespace story::forensic
