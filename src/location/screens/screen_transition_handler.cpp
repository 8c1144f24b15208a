/*
 * Plays the overlay, sound and camera of one half of a screen change at a time, and leaves the
 * swap of screens to the caller between the halves. Each routine raises the running flag before
 * its first effect and lowers it after its wait, so a routine stopped midway leaves the flag up
 * until Abort lowers it.
 */
#include "location/screens/screen_transition_handler.h"

namespace location {

void TransitionSettings::Describe(Type<TransitionSettings>& type) {
  using Self = TransitionSettings;
  type.Field("enterZoomInSetting", &Self::enterZoomInSetting).Field("enterZoomOutSetting", &Self::enterZoomOutSetting);
  type.Field("exitSetting", &Self::exitSetting).Field("transitionColor", &Self::transitionColor);
  type.Field("transitionStartSound", &Self::transitionStartSound)
      .Field("transitionEndSound", &Self::transitionEndSound);
}

Routine ScreenTransitionHandler::ZoomIn(TransitionSettings settings) {
  _isTransitionRunning = true;
  SoundManager::PlaySound(settings.transitionStartSound, 1);
  FadeOverlay(settings, true);
  // The fade started above runs alongside the camera move; only the camera is waited for.
  co_await _cameraProvider.CameraFocuser().FocusOnPositionWaiting(settings.enterZoomInSetting);
  _isTransitionRunning = false;
}

Routine ScreenTransitionHandler::ZoomOut(TransitionSettings settings) {
  _isTransitionRunning = true;
  SoundManager::PlaySound(settings.transitionEndSound, 1);
  // The jump to the close framing comes before the overlay starts to clear, so that it is not
  // seen.
  _cameraProvider.CameraFocuser().FocusInstantly(settings.enterZoomOutSetting);
  FadeOverlay(settings, false);
  co_await _cameraProvider.CameraFocuser().FocusOnOriginPosWaiting(settings.enterZoomOutSetting.focusAnimDuration);
  _isTransitionRunning = false;
}

Routine ScreenTransitionHandler::Fade(TransitionSettings settings, bool fadeIn) {
  _isTransitionRunning = true;
  FadeOverlay(settings, fadeIn);
  co_await Seconds(settings.exitSetting.focusAnimDuration);
  _isTransitionRunning = false;
}

void ScreenTransitionHandler::Abort() {
  _isTransitionRunning = false;
  if (_cameraProvider.MainCamera()) _cameraProvider.CameraFocuser().ResetCamera();
}

void ScreenTransitionHandler::FadeOverlay(const TransitionSettings& settings, bool fadeIn) {
  const CamFocusData& timing = settings.enterZoomInSetting;
  // The fade of the other half may still be running, as no routine here waits for the tween
  // itself. Two fades at once would fight over the alpha.
  tween::Kill(_overlay);
  _overlay->color = settings.transitionColor;
  // The start value is given outright, so the alpha that transitionColor brings does not decide
  // where the fade begins.
  tween::Fade(_overlay, fadeIn ? 1 : 0, timing.focusAnimDuration).From(fadeIn ? 0 : 1).Ease(timing.ease);
}

}  // namespace location
