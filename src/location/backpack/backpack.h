#pragma once

#include "location/backpack/backpack_item_drag.h"

namespace location {

/// A side's bag at the left edge of the view, and the belt of slots that slides out of it.
class Backpack : public Behaviour {
 public:
  static void Describe(Type<Backpack>& type);
  void Construct(CameraProvider& provider) { cameraProvider = &provider; }

  /// Before its items are initialized.
  void Init();
  void OnFrame() override;

  void Show();
  void Hide();
  void HideInstantly(bool disableItems);
  void OnBackpackClicked();
  bool IsShown() const { return isShown; }
  void OpenLid(bool open);
  /// Lays the belt out in or out of the bag, and nothing else.
  void ShowForEditor(bool show);

  /// Keeps the belt as it is: no button, and no hiding by itself.
  void BlockBackpack(bool isLocked);
  /// The button alone.
  void EnableInteraction(bool isEnabled) { backpackCollider->SetEnabled(isEnabled); }
  void EnableItems(bool isEnabled);
  void ResetTimer(bool lockTimer);
  void SetTimeLocked(bool isLocked) { isTimeLocked = isLocked; }

  void SetupMergeableItems();
  void OnItemsMerged(Ref<BackpackItemDrag> itemDragged, Ref<BackpackItemDrag> itemOnPlace);

  /// Otherwise downwards.
  bool opensToRight = true;
  Template mergeItemsEffectPrefab;
  /// Each lives in the slot of its index. Left empty, they are all the belt items below the backpack's parent. The
  /// slots of those that are in the bag stand first, in this order, so that a used thing leaves no gap.
  std::vector<Ref<BackpackItemDrag>> items;
  /// Spread evenly between the first and the last. The belt is shortened by those that no item needs, down to two.
  std::vector<Ref<Node>> itemsSlots;
  Ref<Node> belt;
  Ref<Node> beltMask;
  Ref<Collider> backpackCollider;
  Ref<SpriteRenderer> lidClosedState;
  Ref<SpriteRenderer> lidOpenedState;
  float beltHideRightPosX = 0;
  float beltHideDownPosY = 0;
  float slotsYPos = 0;
  float showHideDuration = 1;
  Ref<SpriteRenderer> bgSr;
  /// From the edge of the view, in widths of `bgSr`.
  float leftPositionShift = 0;
  /// Seconds without use after which the belt hides.
  float timeForOpenState = 5;

 private:
  void AdoptItems();
  void CheckPairs() const;
  void DropSpareSlots();
  void UpdateBeltState();
  void SetPosition();
  void FixSlotsPosition();
  void FixItemsPositions();
  /// Closes up the belt behind what has been used, sliding while the belt is out.
  void PackSlots();
  Tween SlideBelt(Vec2 to);
  void ShowBeltObjects(bool show);
  void OnItemHeld(bool isHeld);
  void FinishMerge(Ref<BackpackItemDrag> itemDragged, Ref<BackpackItemDrag> itemOnPlace);

  CameraProvider* cameraProvider = nullptr;
  Vec2 beltShowPos{0};
  Vec2 beltHidePos{0};
  bool isShown = false;
  bool isTimeLocked = true;
  bool isBackpackLocked = false;
  float timer = 0;
  /// Where the slots were spread, in the belt; and which items were in the bag when they were last packed.
  std::vector<Vec2> slotPlaces;
  std::vector<bool> packedFor, packing;
  bool isMerging = false;
  /// The view that it stands at the edge of; without width until `Init`.
  float viewCentreX = 0;
  float viewWidth = 0;
};

}  // namespace location
