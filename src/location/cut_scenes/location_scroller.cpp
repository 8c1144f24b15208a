/*
 * Scrolls a wide picture sideways while the pointer is held near an edge of the view. `Measure`
 * works out the limits after one frame, and `OnFrame` does nothing until then.
 */
#include "location/cut_scenes/location_scroller.h"

namespace location {

void LocationScroller::Describe(Type<LocationScroller>& type) {
  type.Inject(&LocationScroller::Construct);
  type.Check([](LocationScroller& self) { Require(bool(self.node->Get<SpriteRenderer>()), "it needs a picture"); });
}
REGISTER_COMPONENT(LocationScroller);

Routine LocationScroller::Measure() {
  co_await NextFrame();
  isStarted = true;
  tr = node;
  bgSize = node->Get<SpriteRenderer>()->Bounds().Size().x;
  sideGap = 0.1f * bgSize;
  Log::Info("SC__ bgSize: {}", bgSize);
  // A picture 30 wide in a view 20 wide gives 5 and -5. With pivot and camera centred, its ends
  // then just meet the view's edges.
  clipLeftWallPos = 0.5f * (bgSize - _camProvider->MainCameraSize().x);
  clipRightWallPos = -clipLeftWallPos;
}

void LocationScroller::OnFrame() {
  if (!isStarted || !(Input::IsPointerDown() || Input::WasPointerReleased())) return;
  // A held finger is not logged, since that would be a line in every frame.
  if (Input::WasPointerPressed()) Log::Info("t.phase: Began");
  if (Input::WasPointerReleased()) return Log::Info("t.phase: Ended");

  // In that example the gap is 3, so scrolling starts beyond 7 on either side.
  const float edge = _camProvider->MainCameraSize().x / 2 - sideGap;
  const float x = Input::PointerInWorld().x;
  if (Input::IsKeyDown(Key::Left)) {
    SetX(clipLeftWallPos);
  } else if (Input::IsKeyDown(Key::Right)) {
    SetX(clipRightWallPos);
  } else if (x > edge) {
    Move(-1);
  } else if (x < -edge) {
    Move(1);
  }
}

void LocationScroller::Move(float direction) {
  // A picture narrower than the view swaps the signs of the walls, and `std::clamp` requires the
  // lower bound first.
  const auto [least, most] = std::minmax(clipLeftWallPos, clipRightWallPos);
  SetX(std::clamp(tr->Position().x + direction * speed * Time::Delta(), least, most));
}

}  // namespace location
