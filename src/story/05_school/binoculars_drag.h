#pragma once

#include "location/items/item_def_drag.h"

namespace story::school {

using namespace location;

/// Binoculars held up to the night. They stay where they are let go, the hills behind them drift the other way, and
/// the scene hears when the light in the sky comes into their view and when it leaves it.
class BinocularsDrag : public ItemDefDrag {
 public:
  static void Describe(Type<BinocularsDrag>& type);

  void TouchDown(Vec3 mouseWorldPos) override;
  void TouchUp(bool isDragged) override;
  void Dragged(Vec3 mouseWorldPos) override;
  void Initialize(Ref<Location> loc) override;
  void TouchUpInsideDestArea(Ref<Node>) override {}

  bool IsUfoVisible() const { return isUfoVisible; }

  Event<> OnUfoAppeared;
  Event<> OnUfoDisappeared;

 private:
  void OnFrame() override;

  Ref<Collider> viewCollider;
  Ref<Collider> ufoCollider;
  /// The tag that the flying object's collider carries.
  std::string ufoLayerMask;
  Ref<Node> backgroundToMove;
  float parallaxMultiplier = 0.2f;
  bool isUfoVisible = false;
  Vec2 dragStartPosition{0};
  Vec2 backgroundStartPositionOnDrag{0};
};

}  // namespace story::school
