#pragma once

#include "engine/input/input.h"

namespace engine {

/// In screen points.
struct PointerEvent {
  Vec2 position{0};
  /// The movement since the event before.
  Vec2 delta{0};
  Vec2 pressPosition{0};
};

/// For components of the interface. A press goes to the nearest object with such a component, from the one hit upwards.
/// The object's whole box takes presses, with or without an `Image`.
class PressHandler {
 public:
  virtual ~PressHandler() = default;
  virtual void OnPress(const PointerEvent& event) {}
  /// Also when a drag takes the press away to another object.
  virtual void OnRelease(const PointerEvent& event) {}
  /// After `OnRelease`, when the press ended where it began and did not become a drag.
  virtual void OnClick(const PointerEvent& event) {}
};

/// Found the same way. The drag begins once the pointer has moved further than a tap does.
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  /// At the press, which may yet turn out to be a tap.
  virtual void OnTouch(const PointerEvent& event) {}
  virtual void OnBeginDrag(const PointerEvent& event) {}
  virtual void OnDrag(const PointerEvent& event) {}
  /// Its `delta` is the last movement, or zero when the pointer had come to rest.
  virtual void OnEndDrag(const PointerEvent& event) {}
};

/// Where a screen point lies in the local space of an object of the interface.
Vec2 ScreenToLocal(const Node& node, Vec2 screenPoint);

/// Gives the pointer to the canvases, topmost first.
class InterfacePointer final : public PointerLayer {
 public:
  InterfacePointer() { Input::SetInterface(this); }
  ~InterfacePointer() override { Input::SetInterface(nullptr); }

  Ref<Node> HitTest(Vec2 point) const override;
  void Press(Vec2 point) override;
  void Hold(Vec2 point) override;
  void Release(Vec2 point) override;

 private:
  bool HasStrayed() const;

  PointerEvent event;
  double movedAt = 0;
  Ref<Node> pressed;
  Ref<Node> dragged;
  bool isDragging = false;
};

}  // namespace engine
