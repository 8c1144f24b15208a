/*
 * Passes presses, drags and releases on to a listener in local coordinates, and raises a separate
 * event for a tap. The world detector judges a tap by how far the pointer strayed while it was
 * held. The interface detector takes its taps from the click event instead. Both still report taps
 * when no listener has been added.
 */
#include "core/narrative/voiced/gesture_detectors.h"

namespace core {
namespace {

constexpr float kLongestTap = 0.4f;  ///< World units.

}  // namespace

void NarrativeCloudGestureDetector::Describe(Type<NarrativeCloudGestureDetector>& type) {
  type.Inject(&NarrativeCloudGestureDetector::Construct).Needs<Collider>();
  type.Field("OnTapped", &NarrativeCloudGestureDetector::OnTapped);
}
REGISTER_COMPONENT(NarrativeCloudGestureDetector);

Vec2 NarrativeCloudGestureDetector::Pointer() const { return ScreenToView(Camera::ViewOf(_camera), Input::Pointer()); }

void NarrativeCloudGestureDetector::OnPointerDown() {
  pressedAt = Pointer();
  hasDragged = false;
  if (listener) listener->TouchedDown(node->WorldToLocal(pressedAt));
}

void NarrativeCloudGestureDetector::OnPointerHeld() {
  // Once set, this stays set until the next press, so a pointer that strays 0.5 away and comes
  // back makes no tap. A distance of exactly 0.4 still counts as one.
  hasDragged |= glm::distance(Pointer(), pressedAt) > kLongestTap;
  if (listener) listener->Dragged(node->WorldToLocal(Pointer()));
}

void NarrativeCloudGestureDetector::OnPointerUp() {
  // The listener hears of the release first, so its drag is over before anything reacts to the
  // tap.
  if (listener) listener->TouchedUp();
  if (!hasDragged) OnTapped.Invoke();
}

void NarrativeCloudGestureDetectorUI::Describe(Type<NarrativeCloudGestureDetectorUI>& type) {
  type.Needs<Image>().Field("OnTapped", &NarrativeCloudGestureDetectorUI::OnTapped);
}
REGISTER_COMPONENT(NarrativeCloudGestureDetectorUI);

void NarrativeCloudGestureDetectorUI::EnableInteraction(bool enable) {
  node->Get<Image>()->takesPointer = enable;
  SetEnabled(enable);
}

void NarrativeCloudGestureDetectorUI::OnPress(const PointerEvent& event) {
  if (listener) listener->TouchedDown(ScreenToLocal(*node, event.position));
}

void NarrativeCloudGestureDetectorUI::OnDrag(const PointerEvent& event) {
  if (listener) listener->Dragged(ScreenToLocal(*node, event.position));
}

void NarrativeCloudGestureDetectorUI::OnRelease(const PointerEvent& event) {
  if (listener) listener->TouchedUp();
}

}  // namespace core
