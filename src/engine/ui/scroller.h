#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/scroll_view.h"

namespace engine {

/// Turns drags on its object into a position counted in items, and moves nothing itself: at position k, item k is in
/// the middle. Dragging left or up goes forward.
class Scroller : public Behaviour, public DragHandler {
 public:
  static void Describe(Type<Scroller>& type);

  float Position() const { return position; }
  /// Ends a fling or an animated scroll.
  void SetPosition(float value);
  void ScrollTo(float target, float seconds, Ease ease = Ease::OutCubic);

  /// Told of every position that is set.
  Callback<float> onValueChanged;

  ScrollDirection direction = ScrollDirection::Horizontal;
  bool draggable = true;
  int totalCount = 0;
  /// Without ends; otherwise the position springs back between the first item and the last.
  bool endless = false;
  /// Local units of dragging from one item to the next; 0 for the length of the object's box.
  float itemLength = 0;
  /// Whether a fling comes to rest on an item.
  bool snaps = true;
  float snapSeconds = 0.3f;
  Ease snapEase = Ease::OutCubic;

 private:
  enum class State { Still, Dragged, Coasting };

  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnFrame() override;
  void OnDisabled() override { state = State::Still; }

  void Coast();
  void Move(float value);
  float ItemsAlong(Vec2 screenPoint) const;
  float First() const;
  float Last() const;

  State state = State::Still;
  float position = 0;
  float lastPosition = 0;
  /// From the pointer to the position.
  float grip = 0;
  Momentum momentum;
  Tween scroll;
};

}  // namespace engine
