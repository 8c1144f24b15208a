#pragma once

#include "location/items/item_inter.h"

namespace location {

class LocationRepositioner;

/// An item that finishes within a radius of some destination. The radius grows and shrinks with the location.
class ItemWithPlacingArea : public ItemInter {
 public:
  static void Describe(Type<ItemWithPlacingArea>& type);
  void Initialize(Ref<Location> loc) override;

  /// Takes the present radius for the unscaled one.
  void InitPlacingArea();
  void SetNewPlacingArea(float r);
  virtual void RescalePlacingAreaRadius();
  Ref<LocationRepositioner> FindResizer() const;
  /// False without a destination.
  virtual bool IsInsidePlaceableArea(Ref<Node> destTransform, float r);

  /// World units.
  float placingAreaRadius = 0.5f;

 protected:
  ItemWithPlacingArea() = default;

  bool isPlacingAreaInitialized = false;
  float originPlacingArea = 0;
};

}  // namespace location
