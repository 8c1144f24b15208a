/*
 * Keeps a position counted in items and reports each move through `onValueChanged`. A drag sets
 * the position and each frame learns its speed; on release it coasts until slow, then a tween
 * brings it to rest. Setting a position or starting a tween ends whichever of these was under way.
 */
#include "engine/ui/scroller.h"

#include <limits>

#include "engine/time/time.h"

namespace engine {
namespace {

/// How many items past an end it can be pulled.
constexpr float kGive = 0.5f;
/// A fling is over below this many items a second.
constexpr float kSlowest = 0.5f;
// Clamping to infinite ends leaves every finite position as it is, so an endless scroller meets no
// resistance and no spring.
constexpr float kNoEnd = std::numeric_limits<float>::infinity();

}  // namespace

void Scroller::Describe(Type<Scroller>& type) {
  type.Needs<Rect>().Field("direction", &Scroller::direction).Shorthand("direction");
  type.Field("draggable", &Scroller::draggable).Field("totalCount", &Scroller::totalCount);
  type.Field("endless", &Scroller::endless).Field("itemLength", &Scroller::itemLength).Field("snaps", &Scroller::snaps);
  type.Field("snapSeconds", &Scroller::snapSeconds).Field("snapEase", &Scroller::snapEase);
}
REGISTER_COMPONENT(Scroller);

void Scroller::SetPosition(float value) {
  scroll.Kill();
  state = State::Still;
  Move(value);
}

void Scroller::ScrollTo(float target, float seconds, Ease ease) {
  if (seconds <= 0) return SetPosition(target);
  scroll.Kill();
  // If a drag is still going on, its next event takes hold afresh from the position reached by
  // then, with a new grip.
  state = State::Still;
  scroll = tween::Value(this, position, target, seconds, [this](float value) { Move(value); }).Ease(ease);
}

// The drag is taken up here rather than at its beginning, which leaves others on the object time to forbid it.
void Scroller::OnDrag(const PointerEvent& event) {
  if (!draggable) return;
  if (std::exchange(state, State::Dragged) != State::Dragged) {
    scroll.Kill();
    momentum = {};
    lastPosition = position;
    grip = position - ItemsAlong(event.position);
  }
  Move(Momentum::Resist(ItemsAlong(event.position) + grip, First(), Last(), kGive));
}

void Scroller::OnEndDrag(const PointerEvent&) {
  if (state == State::Dragged) state = State::Coasting;
}

void Scroller::OnFrame() {
  if (state == State::Coasting) Coast();
  if (state == State::Dragged) momentum.Follow(position - lastPosition, Time::RealDelta());
  lastPosition = position;
}

void Scroller::Coast() {
  if (std::abs(momentum.velocity) >= kSlowest) {
    Time::Stir([&] { return node->Path() + " coasts"; });
    Move(momentum.Coast(position, First(), Last(), Time::RealDelta()));
  } else {
    // Rounding comes before clamping: with three items, 2.6 rounds to 3 and ends at 2. Without
    // `snaps` the clamp still brings back a pull past an end.
    ScrollTo(std::clamp(snaps ? std::round(position) : position, First(), Last()), snapSeconds, snapEase);
  }
}

void Scroller::Move(float value) {
  // Stored first, so that a listener that reads the position finds the new one.
  position = value;
  onValueChanged(value);
}

float Scroller::ItemsAlong(Vec2 screenPoint) const {
  const int axis = AxisOf(direction);
  // Without an `itemLength` one item is as long as the box. The sign makes a drag to the left go
  // forwards: 100 units at length 200 add 0.5.
  const float items = ScreenToLocal(*node, screenPoint)[axis] / (itemLength > 0 ? itemLength : node->box.Size()[axis]);
  return direction == ScrollDirection::Horizontal ? -items : items;
}

float Scroller::First() const { return endless ? -kNoEnd : 0; }

// Never below `First`, even with no items, as `std::clamp` requires.
float Scroller::Last() const { return endless ? kNoEnd : static_cast<float>(std::max(totalCount - 1, 0)); }

}  // namespace engine
