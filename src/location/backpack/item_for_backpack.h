#pragma once

#include "location/backpack/backpack_item_drag.h"
#include "location/finding/location_effects_manager.h"
#include "location/texts/editor_text.h"

namespace location {

/// A thing in the scene that can be taken along. Its double in the belt is a `BackpackItemDrag`.
class ItemForBackpack : public Behaviour {
 public:
  static void Describe(Type<ItemForBackpack>& type);
  void Construct(LocationEffectsManager& locationEffectsManager) { _locationEffectsManager = locationEffectsManager; }

  void Initialize();
  /// Only the first call counts.
  void ThrowToBackpack();

  Ref<location::BackpackItemDrag> BackpackItemDrag() const { return backpackItemDrag; }
  const Sprite& BackpackItemIcon() const { return backpackItemIcon; }
  Ref<Node> SpawnParent() const { return spawnParent; }
  float MoveBackpackScale() const { return moveBackpackScale; }
  float CollectScaleFactor() const { return collectScaleFactor; }
  Vec2 OriginScale() const { return _originScale; }

  Ref<location::BackpackItemDrag> backpackItemDrag;
  /// Without one the belt shows the thing's own picture.
  Sprite backpackItemIcon;
  /// How large it goes into the bag, and is held up. `fitToEffect` works both out from the size of its picture.
  float moveBackpackScale = 1;
  float collectScaleFactor = 1;
  bool fitToEffect = false;
  EditorText itemNameLocalized;
  bool destroyAfterCollect = true;
  Event<> OnMoveToBackpackFinished;

 private:
  void FitToEffect();

  Ref<LocationEffectsManager> _locationEffectsManager;
  Ref<Backpack> _backpack;
  Vec2 _originScale{1};
  Ref<Node> spawnParent;
  bool _isThrown = false;
};

}  // namespace location
