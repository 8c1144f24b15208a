#pragma once

#include "core/camera/camera_provider.h"
#include "core/core.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer.h"

namespace core {

/// Points are local to the detector, which shares the text's units, so that the text keeps up with the finger.
class INarrativeScrollGestureEventsHandler {
 public:
  virtual ~INarrativeScrollGestureEventsHandler() = default;
  virtual void Dragged(Vec2 mousePos) = 0;
  virtual void TouchedDown(Vec2 mousePos) = 0;
  virtual void TouchedUp() = 0;
};

/// Tells a tap on a speech bubble from a drag that scrolls its text.
class INarrativeCloudGestureDetection {
 public:
  virtual ~INarrativeCloudGestureDetection() = default;

  /// There is one at a time.
  void AddListener(Ref<INarrativeScrollGestureEventsHandler> newListener) { listener = newListener; }
  virtual void EnableInteraction(bool enable) = 0;

  /// A release that ends no drag.
  Event<> OnTapped;

 protected:
  Ref<INarrativeScrollGestureEventsHandler> listener;
};

/// In the world, on a collider.
class NarrativeCloudGestureDetector : public Behaviour, public INarrativeCloudGestureDetection {
 public:
  static void Describe(Type<NarrativeCloudGestureDetector>& type);
  void Construct(CameraProvider& provider) { _camera = provider.MainCamera(); }

  void EnableInteraction(bool enable) override { node->Get<Collider>()->SetEnabled(enable); }

  void OnPointerDown() override;
  void OnPointerHeld() override;
  void OnPointerUp() override;

 private:
  Vec2 Pointer() const;

  Ref<Camera> _camera;
  Vec2 pressedAt{0};
  bool hasDragged = false;
};

/// In the interface, on an image.
class NarrativeCloudGestureDetectorUI : public Behaviour,
                                        public INarrativeCloudGestureDetection,
                                        public PressHandler,
                                        public DragHandler {
 public:
  static void Describe(Type<NarrativeCloudGestureDetectorUI>& type);

  void EnableInteraction(bool enable) override;

  void OnPress(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnRelease(const PointerEvent& event) override;
  void OnClick(const PointerEvent& event) override { OnTapped.Invoke(); }
};

}  // namespace core
