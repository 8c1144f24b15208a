#pragma once

#include "engine/ui/momentum.h"
#include "engine/ui/scrollbar.h"

namespace engine {

enum class ScrollDirection { Vertical, Horizontal };
ENUM_NAMES(ScrollDirection, Vertical, Horizontal)

/// The index of that direction in a `Vec2`.
constexpr int AxisOf(ScrollDirection direction) { return direction == ScrollDirection::Horizontal ? 0 : 1; }

/// Lets the player drag and fling content that is larger than the object's box. Add a `Clip` to hide the rest. Content
/// that fits stays at the top, or in the middle of a horizontal view.
class ScrollView : public Behaviour, public DragHandler {
 public:
  static void Describe(Type<ScrollView>& type);

  /// 0 with the content's left or bottom end in view, 1 with its right or top end.
  float Value() const;
  /// Clamps, and stops a fling. Setting the scrollbar's value does the same.
  void SetValue(float value);

  ScrollDirection direction = ScrollDirection::Vertical;
  /// A child; by default the one named "content". It may be replaced at any time.
  Ref<Rect> content;
  Ref<Scrollbar> scrollbar;
  /// Whether the content can be pulled past its ends, from where it springs back.
  bool elastic = true;

 private:
  /// The content's local positions for the values 0 and 1.
  struct Range {
    float start, end;
    bool operator==(const Range&) const = default;
    float Clamp(float position) const { return std::clamp(position, end, start); }
  };

  void OnTouch(const PointerEvent&) override { momentum = {}; }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent&) override { isDragging = false; }
  void OnFrameEnd() override;
  void OnEnabled() override;

  void Coast();
  void ShowOnScrollbar();
  float PointerAlong(const PointerEvent& event) const;
  Range GetRange() const;
  float Position() const;
  void SetPosition(float position);

  bool isDragging = false;
  /// From the pointer to the content.
  float grip = 0;
  float lastPosition = 0;
  Momentum momentum;
  /// Content that is new, or has changed its size, is brought within the ends at once.
  Range lastRange{0, 0};
};

}  // namespace engine
