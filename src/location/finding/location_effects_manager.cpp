/*
 * Plays the effect that carries an item into the backpack, and tidies up after it.
 * ShowCollectBackpackItem asks for the effect asset; once it is there, the effect runs under the
 * item's location, and its end calls the caller's onFXFinished and then CleanUp. A failed load
 * takes a shorter path that activates the item at once, so onFXFinished is called there as well.
 * Whatever was loaded goes back to the asset factory through Release.
 */
#include "location/finding/location_effects_manager.h"

#include "location/backpack/backpack.h"
#include "location/backpack/backpack_item_drag.h"
#include "location/backpack/collect_backpack_item_fx.h"
#include "location/backpack/item_for_backpack.h"
#include "location/location.h"

namespace location {
namespace {

const std::string kCollectEffectKey = "CollectBackpackItemFX";

}  // namespace

void LocationEffectsManager::ShowCollectBackpackItem(Ref<ItemForBackpack> item, std::string itemName,
                                                     Ref<Backpack> backpack, Action onFXFinished,
                                                     bool destroyAfterCollect) {
  // Captures by value, because the callback may run after this method has returned and its
  // parameters are gone.
  const auto show = [=, this](Ref<CollectBackpackItemFX> effect, const std::string& error) {
    if (!effect) {
      Log::Warning("{} goes into the backpack without its effect: {}", itemName, error);
      item->BackpackItemDrag()->ActivateItem(item);
      // The caller is told while the item still exists and is active; hiding and destroying it
      // come afterwards.
      onFXFinished();
      item->node->SetActive(false);
      if (destroyAfterCollect) item->node->Destroy();
      return;
    }
    const Ref<Node> root = effect->node;
    root->SetParent(item->BackpackItemDrag()->location->node);
    // Should the location be released first, the effect goes with it.
    effect->StartShowFX(item, backpack, itemName, destroyAfterCollect, {this, [=, this] {
                                                                          onFXFinished();
                                                                          CleanUp(item, root, destroyAfterCollect);
                                                                        }});
  };
  _assetFactory->LoadAsset<CollectBackpackItemFX>(kCollectEffectKey, {item, show});
}

void LocationEffectsManager::CleanUp(Ref<ItemForBackpack> item, Ref<Node> effect, bool destroyAfterCollect) {
  // An item that is to be destroyed, or is already gone, has no place to return to, so the effect
  // is released at once.
  if (destroyAfterCollect || !item) return Release(effect);
  item->node->SetParent(item->SpawnParent());
  // Not on the item, whose screen may be out of view by now.
  StartRoutine(PutAway(item, effect));
}

Routine LocationEffectsManager::PutAway(Ref<ItemForBackpack> item, Ref<Node> effect) {
  co_await Seconds(0.05);
  Release(effect);
  // Tested again, as the item may have been destroyed during the wait.
  if (item) item->node->SetActive(false);
}

void LocationEffectsManager::Release(Ref<Node> effect) { _assetFactory->ReleaseAsset(kCollectEffectKey, effect); }

}  // namespace location
