#pragma once

#include "core/camera/camera_provider.h"
#include "location/location_base.h"

namespace location {

/// How a screen is left, in either direction.
struct TransitionSettings {
  static void Describe(Type<TransitionSettings>& type);

  /// The zoom into the way on. Its duration and easing are also those of every fade of the overlay.
  CamFocusData enterZoomInSetting{.camOrthoSize = 2, .focusAnimDuration = 1.2f};
  /// The close framing from which the camera draws back on the new screen.
  CamFocusData enterZoomOutSetting{.camOrthoSize = 4, .focusAnimDuration = 0.9f};
  /// Its duration is that of each half of going back.
  CamFocusData exitSetting;
  Color transitionColor = kBlack;
  AudioClip transitionStartSound;
  AudioClip transitionEndSound;
};

/// The overlay, sound and camera of the two halves of a change of screen.
class ScreenTransitionHandler {
 public:
  ScreenTransitionHandler(Ref<SpriteRenderer> overlay, CameraProvider& cameraProvider)
      : _overlay(overlay), _cameraProvider(cameraProvider) {}

  Routine ZoomIn(TransitionSettings settings);
  Routine ZoomOut(TransitionSettings settings);
  /// One half of going back, in which the camera stays.
  Routine Fade(TransitionSettings settings, bool fadeIn);
  /// For a transition whose routine was stopped: puts the camera back.
  void Abort();

  bool IsTransitionRunning() const { return _isTransitionRunning; }

 private:
  void FadeOverlay(const TransitionSettings& settings, bool fadeIn);

  Ref<SpriteRenderer> _overlay;
  CameraProvider& _cameraProvider;
  bool _isTransitionRunning = false;
};

}  // namespace location
