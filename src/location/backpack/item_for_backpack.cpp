/*
 * Takes a thing from the scene into the backpack that holds its double. The sizes for the effect
 * are settled after loading, then `Initialize` looks up the backpack, and `ThrowToBackpack` hands
 * both to the effects manager. `Initialize` has to come before the throw, which uses `_backpack`
 * unchecked.
 */
#include "location/backpack/item_for_backpack.h"

#include "location/backpack/backpack.h"

namespace location {

void ItemForBackpack::Describe(Type<ItemForBackpack>& type) {
  using Self = ItemForBackpack;
  type.Inject(&Self::Construct).Needs<SpriteRenderer>().AfterLoad(&Self::FitToEffect);
  type.Required("backpackItemDrag", &Self::backpackItemDrag).Field("backpackItemIcon", &Self::backpackItemIcon);
  type.Field("moveBackpackScale", &Self::moveBackpackScale).Field("collectScaleFactor", &Self::collectScaleFactor);
  type.Field("fitToEffect", &Self::fitToEffect).Required("itemNameLocalized", &Self::itemNameLocalized);
  type.Field("destroyAfterCollect", &Self::destroyAfterCollect);
  type.Field("OnMoveToBackpackFinished", &Self::OnMoveToBackpackFinished);
  type.Handler("ThrowToBackpack", &Self::ThrowToBackpack).Bool("IsThrown", &Self::_isThrown);
}
REGISTER_COMPONENT(ItemForBackpack);

// Overwrites both scale fields from the scene when `fitToEffect` is set. A picture 1.1 units
// across gives a fit of 2, so it is held up at 1.5 and goes into the bag at 1. One of 4.4 units
// gives 0.5 for both.
void ItemForBackpack::FitToEffect() {
  // A picture of this many units looks right at 1. Smaller ones are enlarged only so far, or they would blur.
  constexpr float kUsualSize = 2.2f, kMostEnlargement = 1.5f;
  // An empty box has no size to divide by, so the scene's own values stay.
  if (!fitToEffect || node->box.IsEmpty()) return;
  const Vec2 size = node->box.Size();
  const float fit = kUsualSize / std::max(size.x, size.y);
  collectScaleFactor = std::min(fit, kMostEnlargement);
  moveBackpackScale = std::min(fit, 1.0f);
}

void ItemForBackpack::Initialize() {
  // The backpack that lists the double sets this link, so it must have done so by now.
  _backpack = backpackItemDrag->Backpack();
  Require(bool(_backpack), fmt::format("No backpack has a slot for \"{}\"", node->Path()));
  // Kept from before the throw, because `CollectBackpackItemFX` gives the item another parent and
  // scale.
  _originScale = node->LocalScale();
  spawnParent = node->Parent();
}

void ItemForBackpack::ThrowToBackpack() {
  if (std::exchange(_isThrown, true)) return;
  _backpack->HideInstantly(true);
  node->Get<SpriteRenderer>()->sortingLayer = SortingLayer::VeryTop;

  // The backpack owns the callback, because by then the flight may have destroyed this object.
  const Action finished{_backpack, [self = Ref<ItemForBackpack>(this)] { self->OnMoveToBackpackFinished.Invoke(); }};
  const std::string name = LocationTextExtensions::Value(itemNameLocalized.GetLocationText().LocalizedText);
  _locationEffectsManager->ShowCollectBackpackItem(this, name, _backpack, finished, destroyAfterCollect);
}

}  // namespace location
