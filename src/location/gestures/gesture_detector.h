#pragma once

#include "core/camera/camera_provider.h"
#include "location/location_base.h"

namespace location {

enum class SwipeDirection { up, down, right, left };
ENUM_NAMES(SwipeDirection, up, down, right, left)

/// Positions are in the world, with z 0.
class IGestureListener {
 public:
  virtual ~IGestureListener() = default;
  virtual void TouchDown(Vec3 mouseWorldPos) = 0;
  virtual void TouchUp(bool isDragged) = 0;
  /// After the `TouchUp` of a press that was no drag.
  virtual void clicked() = 0;
  /// After the second `clicked`.
  virtual void doubleClicked() = 0;
  virtual void Dragged(Vec3 mouseWorldPos) = 0;
  virtual void Swiped(SwipeDirection dir) = 0;
};

/// Tells what kind of gesture each press on its object's collider is.
class GestureDetector : public Behaviour {
 public:
  /// World units from the press.
  static constexpr float DRAG_THRESHOLD = 0.05f;
  static constexpr float SWIPE_DIST_THRESHOLD = 0.1f;
  /// Seconds from press to release, and between two releases.
  static constexpr float SWIPE_TIME_THRESHOLD = 0.6f;
  static constexpr float kDoubleClickWindow = 0.4f;

  static void Describe(Type<GestureDetector>& type);
  void Construct(CameraProvider& camProvider) { cam = camProvider.MainCamera(); }

  void setGestureListener(Ref<IGestureListener> newListener) { listener = newListener; }
  bool IsUIClicked() const;
  /// Of the present press, or else of the last.
  bool IsDragged() const { return isDragged; }

  void OnPointerDown() override;
  void OnPointerHeld() override;
  void OnPointerUp() override;

  /// Raised before the listener hears of the gesture.
  Event<> OnTapped;
  Event<SwipeDirection> OnSwiped;

  /// For what cannot be dragged anyway: a swipe may take any time, so that no slow hand or device is shut out.
  bool isPatient = false;

 private:
  Vec2 PointerInWorld() const;
  void HandleClick();

  Ref<Camera> cam;
  Ref<IGestureListener> listener;
  int clickCounter = 0;
  Vec2 downPosition{0};
  double timeBetweenClicks = 0;
  double timeDown = 0;
  bool isTouchedDown = false;
  bool isDragged = false;
};

/// A script that listens to the detector on its object, if there is one. Override the gestures that matter.
class GestureAdapter : public Behaviour, public IGestureListener {
 public:
  static void Describe(Type<GestureAdapter>&) {}

  void OnFirstFrame() override;

  void TouchDown(Vec3 mouseWorldPos) override {}
  void TouchUp(bool isDragged) override {}
  void clicked() override {}
  void doubleClicked() override {}
  void Dragged(Vec3 mouseWorldPos) override {}
  void Swiped(SwipeDirection dir) override {}

 protected:
  Ref<GestureDetector> gestureDetector;
};

}  // namespace location
