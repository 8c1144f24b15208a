#pragma once

#include "location/items/item_def_drag.h"

namespace location {

/// A silhouette stands for it except while it is held.
class ItemDefDragShaded : public ItemDefDrag {
 public:
  static void Describe(Type<ItemDefDragShaded>& type);
  void Initialize(Ref<Location> loc) override;
  void TouchDown(Vec3 mouseWorldPos) override;
  void TouchUp(bool isDragged) override;
  void ActionFinished() override;

  void showShaded(bool show);

  Ref<SpriteRenderer> shaded;
};

/// Its shadow shows only while it rests.
class ItemDefDragWithShadow : public ItemDefDrag {
 public:
  static void Describe(Type<ItemDefDragWithShadow>& type);
  void Initialize(Ref<Location> loc) override;
  void TouchDown(Vec3 mouseWorldPos) override;
  void ActionFinished() override;
  void MoveBackToOriginalPosition(Action OnMovedBack) override;

  void showShadow(bool show) { shadow->SetActive(show); }

  Ref<Node> shadow;
};

/// Makes any kind of drag item wait before it is lifted, and answer a shorter touch with an event.
template <class DragItem>
class ClickOrDrag : public DragItem {
 public:
  static constexpr float CLICK_DELAY = 0.2f;

  void TouchDown(Vec3 mouseWorldPos) override {
    isTouchedDown = true;
    isTouchDownForDragCalled = false;
    delayTimer = CLICK_DELAY;
  }

  void OnFrame() override {
    if (!isTouchedDown || isTouchDownForDragCalled) return;
    delayTimer -= Time::Delta();
    if (delayTimer >= 0) return;
    DragItem::TouchDown({Vec2(this->PointerInWorld()), 0});
    isTouchDownForDragCalled = true;
  }

  void Dragged(Vec3 mouseWorldPos) override {
    if (isTouchDownForDragCalled) DragItem::Dragged(mouseWorldPos);
  }

  void TouchUp(bool isDragged) override {
    isTouchedDown = false;
    if (std::exchange(isTouchDownForDragCalled, false)) {
      DragItem::TouchUp(isDragged);
    } else {
      OnClickedEvent.Invoke();
    }
  }

  Event<> OnClickedEvent;

 protected:
  /// An inactive object never hears of the release.
  void OnDisabled() override { isTouchedDown = false; }

 private:
  float delayTimer = 0;
  bool isTouchedDown = false;
  bool isTouchDownForDragCalled = false;
};

class ItemClickOrDrag : public ClickOrDrag<ItemDefDrag> {
 public:
  static void Describe(Type<ItemClickOrDrag>& type);
};

}  // namespace location
