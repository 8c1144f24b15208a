/*
 * Keeps an item's placing radius in step with the scale of the location round it. The unscaled
 * radius is stored apart, and each rescaling starts from it, so repeating one does not compound
 * the scale.
 */
#include "location/items/placing_area.h"

#include "location/location_repositioner.h"

namespace location {

void ItemWithPlacingArea::Describe(Type<ItemWithPlacingArea>& type) {
  type.Base<ItemInter>().Field("placingAreaRadius", &ItemWithPlacingArea::placingAreaRadius);
  type.Handler("SetNewPlacingArea", &ItemWithPlacingArea::SetNewPlacingArea);
}

void ItemWithPlacingArea::Initialize(Ref<Location> loc) {
  ItemInter::Initialize(loc);
  // On a later call the radius is already scaled, and must not be taken for the unscaled one.
  if (!isPlacingAreaInitialized) InitPlacingArea();
  RescalePlacingAreaRadius();
}

void ItemWithPlacingArea::InitPlacingArea() {
  originPlacingArea = placingAreaRadius;
  isPlacingAreaInitialized = true;
}

void ItemWithPlacingArea::SetNewPlacingArea(float r) {
  placingAreaRadius = r;
  InitPlacingArea();
  RescalePlacingAreaRadius();
}

void ItemWithPlacingArea::RescalePlacingAreaRadius() {
  const Ref<LocationRepositioner> resizer = FindResizer();
  if (!resizer || resizer->OriginScale() == 0) return;
  // With an unscaled radius of 0.5, an origin scale of 2 and a present scale of 3, this gives
  // 0.75.
  placingAreaRadius = originPlacingArea * resizer->node->LocalScale().x / resizer->OriginScale();
}

// Finds the nearest one above the item; the item's own node is not searched.
Ref<LocationRepositioner> ItemWithPlacingArea::FindResizer() const {
  constexpr int kMostAncestors = 4001;
  Ref<Node> ancestor = node->Parent();
  for (int level = 0; level < kMostAncestors; ++level, ancestor = ancestor->Parent()) {
    if (!ancestor) return {};
    if (const auto resizer = ancestor->Get<LocationRepositioner>()) return resizer;
  }
  Log::Info("isnull");
  return {};
}

// Depth is ignored, and a distance of exactly `r` counts as outside.
bool ItemWithPlacingArea::IsInsidePlaceableArea(Ref<Node> destTransform, float r) {
  return destTransform && glm::distance(Vec2(node->Position()), Vec2(destTransform->Position())) < r;
}

}  // namespace location
