// What scene files and testers see of a drag item.

#include "core/debug/my_gizmos.h"
#include "engine/draw/line.h"
#include "location/items/item_def_drag.h"

namespace location {

// The quoted names are what scene files refer to, so a member may be renamed freely while its
// quoted name has to stay.
void ItemDefDrag::Describe(Type<ItemDefDrag>& type) {
  using Self = ItemDefDrag;
  type.Base<ItemWithPlacingArea>().Inject(&Self::Construct).Needs<SpriteRenderer>();
  // Finds the renderer at load, so srs is set before Initialize looks it up again.
  type.AfterLoad([](Self& self) { self.srs = self.node->Get<SpriteRenderer>(); });

  type.Field("OnDecoyPlacedInArea", &Self::OnDecoyPlacedInArea);
  type.Field("OnTouchUpOutsideArea", &Self::OnTouchUpOutsideArea);
  type.Field("OnAreaWhenCannotPlace", &Self::OnAreaWhenCannotPlace);

  type.Field("targetTransform", &Self::targetTransform).Field("overrideDestPos", &Self::overrideDestPos);
  type.Field("isDecoy", &Self::isDecoy).Field("changeDestParent", &Self::changeDestParent);
  type.Field("startDestTransformOn", &Self::startDestTransformOn);
  type.Field("endDestTransformOn", &Self::endDestTransformOn);
  type.Field("hideAfterInteraction", &Self::hideAfterInteraction);
  type.Field("highlightPlacingArea", &Self::highlightPlacingArea);
  // AdditionalConditionForPlacing has no field here, so its predicates can come only from code.
  type.Field("boolRefsForAdditionalCondition", &Self::boolRefsForAdditionalCondition);

  type.Field("dragRotation", &Self::dragRotation).Field("dragScaleFactor", &Self::dragScaleFactor);
  type.Field("dragUpShift", &Self::dragUpShift).Field("moveBackDuration", &Self::moveBackDuration);
  type.Field("destSprite", &Self::destSprite).Field("destRotation", &Self::destRotation);
  type.Field("destScaleFactor", &Self::destScaleFactor).Field("setDestLayer", &Self::setDestLayer);
  type.Field("destLayerName", &Self::destLayerName).Field("destSortingOrder", &Self::destSortingOrder);
  type.Field("pickUpSound", &Self::pickUpSound).Field("isPickSoundOn", &Self::isPickSoundOn);
  type.Field("dropSound", &Self::dropSound).Field("isDropSoundOn", &Self::isDropSoundOn);

  // These setters differ in when they tell: a new destination or decoy flag counts from the next
  // drop, the start flag only from the next Initialize.
  type.Handler("SetNewDestination", &Self::SetNewDestination).Handler("MakeDecoy", &Self::MakeDecoy);
  type.Handler("SetHideAfterInteractionFlag", &Self::SetHideAfterInteractionFlag);
  type.Handler("SetStartDestTransformOn", &Self::SetStartDestTransformOn);
  type.Handler("ReinitAtOriginLocalPos", &Self::ReinitAtOriginLocalPos);
  type.Handler("ReinitAtOriginPos", &Self::ReinitAtOriginPos);
}
REGISTER_COMPONENT(ItemDefDrag);

void ItemDefDrag::ShowArea(bool show) {
  // Earlier drawings go first in either case, so showing twice does not leave two circles behind.
  if (debugLineCirc) debugLineCirc->Destroy();
  if (debugPivotPoint) debugPivotPoint->Destroy();
  if (!show) return;
  DrawPlacingArea();

  constexpr float kMarkerSide = 0.04f;
  debugPivotPoint = World::Create("pivot", node);
  // Half of the marker's side, so its node sits 0.02 to the right of the item's pivot and 0.02
  // above it.
  debugPivotPoint->SetLocalPosition(Vec2(kMarkerSide / 2));
  const auto marker = debugPivotPoint->Add<SpriteRenderer>();
  marker->fill = Vec2(kMarkerSide);
  marker->SetSorting(VERY_TOP_LAYER_NAME, 201);
}

Routine ItemDefDrag::Resize() {
  co_await Seconds(0.1);
  // Reads the destination and radius as they are after the wait, not as they were at the call.
  DrawPlacingArea();
}

void ItemDefDrag::DrawPlacingArea() {
  // Without a destination there is no circle, though ShowArea still marks the pivot.
  if (!targetTransform) return;
  constexpr Color kRed{1, 0, 0, 1};
  const Vec3 centre = targetTransform->Position();
  // Hung under the destination's parent and not under the item, so the circle does not travel with
  // the drag. The node is kept for ShowArea to destroy.
  debugLineCirc =
      MyGizmos::HighlightPlacingArea(centre, placingAreaRadius, kRed, targetTransform->Parent(), node->name)->node;
}

}  // namespace location
