#pragma once

#include "engine/ui/pointer.h"
#include "engine/ui/rect.h"

namespace engine {

/// A handle that slides along the longer side of its object's box. The value is 0 at the left or bottom, 1 at the right
/// or top.
class Scrollbar : public Component, public DragHandler {
 public:
  static void Describe(Type<Scrollbar>& type);

  float Value() const { return value; }
  /// Clamps, and raises `onValueChanged`.
  void SetValue(float newValue);
  /// Moves the handle without a word. `share` is how much of the whole is in view.
  void Show(float newValue, float share);

  Event<float> onValueChanged;
  /// By default the child "handle". It is hidden while everything is in view.
  Ref<Rect> handle;

 private:
  void OnTouch(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  int Axis() const;
  float ValueAt(Vec2 screenPoint) const;

  float value = 0;
  float handleShare = 0.25f;
  /// From the value under the pointer to the value held, so that the handle does not jump when it is taken.
  float grip = 0;
};

}  // namespace engine
