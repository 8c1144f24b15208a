/*
 * Keeps a value and the share of the track that the handle covers, and expresses both through the
 * handle's anchors. Touches and drags go through `SetValue`, which tells the listeners; `Show`
 * only updates the picture.
 */
#include "engine/ui/scrollbar.h"

namespace engine {
namespace {

/// The least of the track that the handle takes up, so that it can be caught.
constexpr float kSmallestHandle = 0.12f;

}  // namespace

void Scrollbar::Describe(Type<Scrollbar>& type) {
  type.Needs<Rect>().Field("handle", &Scrollbar::handle).Field("value", &Scrollbar::value);
  type.Field("onValueChanged", &Scrollbar::onValueChanged).Handler("SetValue", &Scrollbar::SetValue);
  type.AfterLoad([](Scrollbar& bar) {
    if (const auto child = bar.node->Find("handle"); child && !bar.handle) bar.handle = child->Get<Rect>();
  });
}
REGISTER_COMPONENT(Scrollbar);

void Scrollbar::SetValue(float newValue) {
  Show(newValue, handleShare);
  onValueChanged.Invoke(value);
}

void Scrollbar::Show(float newValue, float share) {
  // Written this way round, the test also turns a NaN into 0.
  value = newValue > 0 ? std::min(newValue, 1.0f) : 0;
  handleShare = std::clamp(share, kSmallestHandle, 1.0f);
  if (!handle) return;

  Box anchors{Vec2(0), Vec2(1)};
  // The handle travels over what it leaves free: value 0.5 with share 0.25 spans 0.375 to 0.625.
  anchors.min[Axis()] = value * (1 - handleShare);
  anchors.max[Axis()] = anchors.min[Axis()] + handleShare;
  if (anchors != handle->Anchors()) handle->SetAnchors(anchors);
  handle->node->SetActive(handleShare < 1);
}

void Scrollbar::OnTouch(const PointerEvent& event) {
  if (handleShare == 1) return;
  grip = value - ValueAt(event.position);
  // `grip` is in units of value; the factor converts it to a share of the track, to compare with
  // half the handle. Elsewhere on the track the handle centres on the pointer.
  const bool isOnHandle = std::abs(grip) * (1 - handleShare) <= handleShare / 2;
  if (!isOnHandle) grip = 0;
  OnDrag(event);
}

void Scrollbar::OnDrag(const PointerEvent& event) {
  if (handleShare < 1) SetValue(ValueAt(event.position) + grip);
}

int Scrollbar::Axis() const { return node->box.Size().x >= node->box.Size().y ? 0 : 1; }

float Scrollbar::ValueAt(Vec2 screenPoint) const {
  const Vec2 share = (ScreenToLocal(*node, screenPoint) - node->box.min) / node->box.Size();
  // The value that would centre the handle there. Callers rule out a share of 1, which would
  // divide by zero.
  return (share[Axis()] - handleShare / 2) / (1 - handleShare);
}

}  // namespace engine
