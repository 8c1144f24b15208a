#pragma once

#include "engine/text/label.h"
#include "location/backpack/backpack.h"
#include "location/backpack/item_for_backpack.h"
#include "location/gestures/click_catcher.h"

namespace location {

/// Holds a thing up with its name over the darkened scene, waits for a tap, and flies it into the backpack.
class CollectBackpackItemFX : public Behaviour {
 public:
  static void Describe(Type<CollectBackpackItemFX>& type);
  void Construct(CameraProvider& cameraProvider) { _cameraProvider = &cameraProvider; }

  /// With `destroyAfterAnimation` the item is gone by the time of `onFXFinished`, so it cannot be that callback's
  /// owner.
  void StartShowFX(Ref<ItemForBackpack> item, Ref<Backpack> backpack, const std::string& itemName,
                   bool destroyAfterAnimation, Action onFXFinished);

  Ref<SpriteRenderer> darkBg;
  Ref<Label> itemNameLabel;
  Ref<Node> itemPlace;
  Ref<SpriteRenderer> glowBg;
  Material burnMaterial;
  float darkBgOpacity = 0.75f;

 private:
  void Init(Ref<SpriteRenderer> itemIcon);
  Routine Play(bool destroyAfterAnimation, Action onFXFinished);
  Routine Present();

  CameraProvider* _cameraProvider = nullptr;
  Ref<ItemForBackpack> _item;
  Ref<Node> _itemTR;
  Ref<SpriteRenderer> _itemIcon;
  Ref<ClickCatcher> _closeClicker;
  Ref<Backpack> _backpack;
  bool _isInitialized = false;
  bool _isCloseClicked = false;
};

}  // namespace location
