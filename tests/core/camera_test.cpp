/*
 * Follows the main camera through delayed, returning and instant focus moves by reading its
 * position and size as one vector.
 */
#include "support/core_stage.h"

namespace test {
namespace {

class CameraFocusTest : public CoreStage {
 protected:
  /// x, y, z and size.
  static Vec4 View() { return {Camera::Main()->node->Position(), Camera::Main()->orthographicSize}; }

  CameraProvider& cameras = Service<CameraProvider>();
  CameraFocuser& focuser = cameras.CameraFocuser();
  const CamFocusData safe{.focusPosition = Load("safe: {at: [2, 4], z: 3}"), .startDelay = 0.5f};
};

TEST_F(CameraFocusTest, ZoomsInAfterItsDelayAndBackToTheLatestOrigin) {
  cameras.SetNewOriginSize(11);
  EXPECT_EQ(cameras.MainCameraSize(), Vec2(11, 22));

  const RoutineHandle zoom = StartRoutine(focuser.FocusOnPositionWaiting(safe));
  Wait(1);
  // After the 0.5 s delay the move takes 1 s, so at 1 s it is halfway: x from 0 to 2 is at 1, and
  // size from 11 to 5 is at 8. The target's z of 3 does not move the camera from -40.
  EXPECT_LT(glm::distance(View(), Vec4(1, 2, -40, 8)), 0.3f);
  Wait(0.4);
  EXPECT_TRUE(zoom.IsRunning());
  Wait(0.2);
  EXPECT_FALSE(zoom.IsRunning());
  EXPECT_EQ(View(), Vec4(2, 4, -40, 5));

  const RoutineHandle back = StartRoutine(focuser.FocusOnOriginPosWaiting(1));
  EXPECT_TRUE(WaitUntil([&] { return !back.IsRunning(); }));
  EXPECT_EQ(View(), Vec4(0, 0, -40, 11));
}

TEST_F(CameraFocusTest, AnInstantFocusEndsAMoveWithoutItsCallback) {
  focuser.FocusOnPosition({-5, -5, 0}, 2, 1, [] { ADD_FAILURE(); });
  Wait(0.5);
  focuser.FocusInstantly(safe);
  // Long enough for the earlier move to have ended, had it gone on.
  Wait(2);
  EXPECT_EQ(View(), Vec4(2, 4, -40, 5));
}

}  // namespace
}  // namespace test
