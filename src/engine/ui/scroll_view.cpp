/*
 * Moves a content object along one axis behind the view's box. A drag sets the position directly,
 * while the end of each frame brings the layout up to date and then either learns the drag's speed
 * or lets the content coast. Positions are held within a range worked out afresh from the two
 * boxes, and the scrollbar is shown the result.
 */
#include "engine/ui/scroll_view.h"

#include "engine/time/time.h"
#include "engine/ui/layout.h"

namespace engine {
namespace {

/// How far past an end the content can be pulled, as a share of the view.
constexpr float kGive = 0.3f;
/// A fling is over below this speed and this close to its ends, in local units.
constexpr float kSlowest = 8;
constexpr float kNearEnough = 0.5f;

}  // namespace

void ScrollView::Describe(Type<ScrollView>& type) {
  type.Needs<Rect>().Field("direction", &ScrollView::direction).Shorthand("direction");
  type.Field("content", &ScrollView::content).Field("scrollbar", &ScrollView::scrollbar);
  type.Field("elastic", &ScrollView::elastic).Handler("SetValue", &ScrollView::SetValue);
  type.AfterLoad([](ScrollView& view) {
    if (const auto child = view.node->Find("content"); child && !view.content) view.content = child->Get<Rect>();
    // This does not go round in circles: `SetValue` answers through `Scrollbar::Show`, which
    // raises no event.
    if (view.scrollbar) view.scrollbar->onValueChanged.Add(&view, &ScrollView::SetValue);
  });
}
REGISTER_COMPONENT(ScrollView);

float ScrollView::Value() const {
  const Range range = content ? GetRange() : Range{0, 0};
  if (range.start == range.end) return direction == ScrollDirection::Vertical ? 1 : 0;
  return (range.start - range.Clamp(Position())) / (range.start - range.end);
}

void ScrollView::SetValue(float value) {
  if (!content) return;
  // The range depends on the content's size, so a pending layout has to be done first.
  Layout::Update(*content->node);
  const Range range = GetRange();
  momentum = {};
  SetPosition(range.Clamp(Lerp(range.start, range.end, value)));
  ShowOnScrollbar();
}

void ScrollView::OnEnabled() {
  // A component that is not running gets no `OnEndDrag`, so a drag cut short by disabling would
  // otherwise go on.
  isDragging = false;
  momentum = {};
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  if (!content) return;
  isDragging = true;
  lastPosition = Position();
  grip = Position() - PointerAlong(event);
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!content || !isDragging) return;
  const Range range = GetRange();
  // Content that fits, or is not elastic, gives nothing. In a view 200 long the give is 60, and a
  // pull of 60 past the end moves the content 30.
  const float give = elastic && range.start != range.end ? kGive * node->box.Size()[AxisOf(direction)] : 0;
  SetPosition(Momentum::Resist(PointerAlong(event) + grip, range.end, range.start, give));
}

void ScrollView::OnFrameEnd() {
  if (!content) return;
  Layout::Update(*content->node);
  if (isDragging) {
    // A frame without movement counts too, and lets the learnt speed die away while the pointer
    // rests.
    momentum.Follow(Position() - lastPosition, Time::RealDelta());
    lastPosition = Position();
  } else {
    Coast();
  }
  ShowOnScrollbar();
}

void ScrollView::Coast() {
  const Range range = GetRange();
  const bool hasChanged = std::exchange(lastRange, range) != range;
  const float next = momentum.Coast(Position(), range.end, range.start, Time::RealDelta());
  const float within = range.Clamp(next);
  const bool isAtRest = std::abs(momentum.velocity) < kSlowest && std::abs(next - within) < kNearEnough;
  // A changed range stops the fling and clamps at once instead of springing; without elasticity,
  // so does reaching an end.
  const bool stops = isAtRest || hasChanged || (!elastic && next != within);
  if (stops) momentum = {};
  if (!stops) Time::Stir([&] { return node->Path() + " scrolls"; });
  SetPosition(stops ? within : next);
}

void ScrollView::ShowOnScrollbar() {
  if (!scrollbar) return;
  const int axis = AxisOf(direction);
  const float view = node->box.Size()[axis], whole = content->Size()[axis];
  scrollbar->Show(Value(), whole > view ? view / whole : 1);
}

ScrollView::Range ScrollView::GetRange() const {
  const int axis = AxisOf(direction);
  const float scale = content->node->LocalScale()[axis];
  // `start` lines up the low edges and `end` the high ones. A view from -100 to 100 with content
  // from -300 to 300 gives 200 and -200, so for larger content `start` is the greater, which is
  // why it is passed as the upper limit.
  const float start = node->box.min[axis] - content->node->box.min[axis] * scale;
  const float end = node->box.max[axis] - content->node->box.max[axis] * scale;
  if (start > end) return {start, end};
  const float rest = direction == ScrollDirection::Vertical ? end : (start + end) / 2;
  return {rest, rest};
}

float ScrollView::PointerAlong(const PointerEvent& event) const {
  // Measured in the view's space, since the content's own space moves with the drag.
  return ScreenToLocal(*node, event.position)[AxisOf(direction)];
}

float ScrollView::Position() const { return content->node->LocalPosition()[AxisOf(direction)]; }

void ScrollView::SetPosition(float position) {
  Vec3 local = content->node->LocalPosition();
  if (std::exchange(local[AxisOf(direction)], position) != position) content->node->SetLocalPosition(local);
}

}  // namespace engine
