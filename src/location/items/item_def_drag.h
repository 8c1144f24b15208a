#pragma once

#include "core/config/game_config.h"
#include "location/items/bool_reference.h"
#include "location/items/object_and_layer_pair.h"
#include "location/items/placing_area.h"

namespace location {

/// Rides above the finger. Dropped near its destination while its conditions hold, it snaps there and finishes;
/// anywhere else it glides back.
class ItemDefDrag : public ItemWithPlacingArea {
 public:
  static void Describe(Type<ItemDefDrag>& type);
  void Construct(GameConfig& gameConfig) { _gameConfig = &gameConfig; }

  /// Takes the present pose, picture and sorting for those to come back to.
  void Initialize(Ref<Location> loc) override;
  void TouchDown(Vec3 mouseWorldPos) override;
  void Dragged(Vec3 mouseWorldPos) override;
  void TouchUp(bool isDragged) override;
  void ActionFinished() override;
  void FinishQuietly() override;

  /// The renderers below the item keep their distance in order from it.
  void BringToFront(Ref<Renderer> sr) override;
  void BringToCustomLayer(Ref<SpriteRenderer> sr, SortingLayer layerName, int sortOrder) override;
  void BringToDefLayer(Ref<SpriteRenderer> sr, SortingLayer defLayerName, int sortOrder) override;
  void CalculateChildrenForLayer();

  virtual bool IsDecoy() const { return isDecoy; }
  virtual bool IsPlacingAreaVisualized() const { return highlightPlacingArea; }
  Ref<Node> TargetTransform() const { return targetTransform; }

  virtual void ShiftUnderMousePos(Vec2 mousePos);
  virtual bool CanPlaceInDestArea(Ref<Node>& targetTr, bool& isInsidePlaceableArea);
  bool EvaluateAdditionalCondition() const;
  virtual void TouchUpInsideDestArea(Ref<Node> targetTr);
  virtual void TouchUpOutsideDestPlace();
  virtual void PlacedAsDecoy();
  virtual void MoveBackToOriginalPosition(Action OnMovedBack);
  virtual void PlayItemPickedSound();
  virtual void PlayItemDropSound();

  void SetNewDestination(Ref<Node> tr) { targetTransform = tr; }
  void SetHideAfterInteractionFlag(bool hide) { hideAfterInteraction = hide; }
  void SetStartDestTransformOn(bool isOn) { startDestTransformOn = isOn; }
  void MakeDecoy(bool decoy) { isDecoy = decoy; }

  /// Put it at rest and initialize it again. Unless the old sorting is kept, the present one becomes its own.
  void ReinitAtOriginLocalPos(bool keepOldSortingData);
  void ReinitAtOriginPos(bool keepOldSortingData);
  void ReinitAtPos(Vec2 pos, bool keepOldSortingData);

  /// For testers: the placing area and the item's pivot, and the area alone a moment later.
  void ShowArea(bool show);
  Routine Resize();

  Event<> OnDecoyPlacedInArea;
  /// After every failed drop, as the glide begins; and as it ends.
  Event<> OnTouchUpOutsideArea;
  Event<> OnMovedBackAfterOutsidePlaced;
  /// Near enough, but a condition does not hold.
  Event<> OnAreaWhenCannotPlace;

  Ref<Node> targetTransform;
  /// Snaps here in place of the destination.
  Ref<Node> overrideDestPos;
  bool isDecoy = false;
  bool changeDestParent = false;
  /// Whether the destination is active after initialization, and after the drop.
  bool startDestTransformOn = true;
  bool endDestTransformOn = true;
  bool hideAfterInteraction = true;
  bool highlightPlacingArea = true;
  /// All of both must hold.
  std::vector<BoolReference> boolRefsForAdditionalCondition;
  std::vector<Predicate> AdditionalConditionForPlacing;

  Vec3 dragRotation{0};
  float dragScaleFactor = 1.2f;
  /// World units above the finger.
  float dragUpShift = 1.1f;
  float moveBackDuration = 0.35f;

  Sprite destSprite;
  Vec3 destRotation{0};
  float destScaleFactor = 1;
  /// Without this a placed item stays on top of everything. Left unset, it lies just over its own layer and order.
  bool setDestLayer = false;
  std::optional<SortingLayer> destLayerName;
  std::optional<int> destSortingOrder;

  /// In place of the common ones.
  AudioClip pickUpSound;
  AudioClip dropSound;
  bool isPickSoundOn = true;
  bool isDropSoundOn = true;

  Ref<SpriteRenderer> srs;
  SortingLayer DefLayerName = SortingLayer::Default;
  int DefSortOrder = 0;

 protected:
  /// For a release that leaves the item where it was let go, neither placed nor sent back: it takes its own size,
  /// layer, order and masking again and is no longer drawn over the interface. Raises nothing.
  void SettleWhereLetGo();

  const GameConfig* _gameConfig = nullptr;
  Sprite spriteOrigin;
  MaskInteraction initialSpriteMaskInteraction = MaskInteraction::None;
  ObjectAndLayerPair _itemAndLayerPair;
  std::vector<ObjectAndLayerPair> _itemChildrenAndLayerPairs;

 private:
  void SnapTo(Ref<Node> targetTr);
  void SettleInPlace();
  void MoveChildrenToLayer(SortingLayer layerName, int sortOrder);
  void StopForReinit(bool keepOldSortingData);
  /// From the press until the item has settled or is back where it rests.
  void CarryOverInterface(bool isCarried);
  void DrawPlacingArea();

  Ref<Node> debugLineCirc;
  Ref<Node> debugPivotPoint;
};

}  // namespace location
