/*
 * Sorts each press into tap, double tap, drag or swipe by how far and how long the pointer moved.
 * A press opens the gesture, holding may turn it into a drag, and the release decides the rest.
 * Results go to the events and to a single optional listener; GestureAdapter registers itself as
 * that listener on its first frame. A press that starts over UI opens nothing, so its holding and
 * release are ignored too.
 */
#include "location/gestures/gesture_detector.h"

#include "location/location_utils.h"

namespace location {
namespace {

/// An exact diagonal counts as the direction that follows it anticlockwise.
SwipeDirection DirectionOf(Vec2 way) {
  // Splits the plane along its diagonals: (2, 1) is right, (1, 2) is up, and the exact diagonal
  // (1, 1) fails the strict test here and falls through to up.
  if (way.x > 0 && way.y >= -way.x && way.y < way.x) return SwipeDirection::right;
  if (way.y > 0 && way.x > -way.y) return SwipeDirection::up;
  return way.x < 0 && way.y > way.x ? SwipeDirection::left : SwipeDirection::down;
}

}  // namespace

void GestureDetector::Describe(Type<GestureDetector>& type) {
  type.Inject(&GestureDetector::Construct).Needs<Collider>().Field("OnTapped", &GestureDetector::OnTapped);
  type.Field("isPatient", &GestureDetector::isPatient);
}
REGISTER_COMPONENT(GestureDetector);

bool GestureDetector::IsUIClicked() const { return LocationsUtils::IsPointerOverUIObject(); }

Vec2 GestureDetector::PointerInWorld() const { return cam->ScreenToWorld(Input::Pointer()); }

void GestureDetector::OnPointerDown() {
  if (IsUIClicked()) return;
  isTouchedDown = true;
  isDragged = false;
  timeDown = Time::Now();
  downPosition = PointerInWorld();
  if (listener) listener->TouchDown({downPosition, 0});
}

void GestureDetector::OnPointerHeld() {
  const Vec2 point = PointerInWorld();
  // Once the threshold is passed, isDragged stays set until the next press, so a finger that
  // returns to its start still does not tap.
  if (!isTouchedDown || glm::distance(point, downPosition) < DRAG_THRESHOLD) return;
  if (listener) listener->Dragged({point, 0});
  isDragged = true;
}

void GestureDetector::OnPointerUp() {
  if (!std::exchange(isTouchedDown, false)) return;
  if (!isDragged) OnTapped.Invoke();
  if (listener) listener->TouchUp(isDragged);
  if (!isDragged) return HandleClick();

  const Vec2 way = PointerInWorld() - downPosition;
  const bool isInTime = isPatient || Time::Now() - timeDown < SWIPE_TIME_THRESHOLD;
  // A drag need not be a swipe: a release 0.08 units from the press is past the drag threshold but
  // short of the swipe one.
  if (glm::length(way) <= SWIPE_DIST_THRESHOLD || !isInTime) return;
  OnSwiped.Invoke(DirectionOf(way));
  if (listener) listener->Swiped(DirectionOf(way));
}

void GestureDetector::HandleClick() {
  if (listener) listener->clicked();
  // Releases at 0 s and 0.3 s make a double click, and the counter is cleared, so a third at 0.5 s
  // opens a new pair. Had the second come at 0.5 s, it would itself count as a first click.
  if (std::exchange(clickCounter, 0) == 1 && Time::Now() - timeBetweenClicks < kDoubleClickWindow) {
    if (listener) listener->doubleClicked();
    return;
  }
  timeBetweenClicks = Time::Now();
  clickCounter = 1;
}

void GestureAdapter::OnFirstFrame() {
  gestureDetector = node->Get<GestureDetector>();
  if (gestureDetector) gestureDetector->setGestureListener(this);
}

}  // namespace location
