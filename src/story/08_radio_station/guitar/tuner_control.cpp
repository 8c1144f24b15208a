/*
 * Turns vertical swipes into pitch steps on the audio source, then reports to the guitar
 * controller if there is one.
 */
#include "story/08_radio_station/guitar/tuner_control.h"

#include "story/08_radio_station/guitar/guitar_controller.h"

namespace story::radio_station {

void TunerControl::Describe(Type<TunerControl>& type) {
  using Self = TunerControl;
  type.Required("_audio", &Self::_audio).Field("_offset", &Self::_offset);
  type.Field("minPitchValue", &Self::minPitchValue).Field("maxPitchValue", &Self::maxPitchValue);
  type.Bool("IsFlat", &Self::IsFlat).Bool("IsSharp", &Self::IsSharp);
}
REGISTER_COMPONENT(TunerControl);

void TunerControl::OnSwipe(SwipeDirection dir) {
  if (!IsRunning()) return;
  if (dir == SwipeDirection::up) Step(_offset);
  if (dir == SwipeDirection::down) Step(-_offset);
}

void TunerControl::Step(float by) {
  const float old = _currentPitch;
  // Needs minPitchValue no greater than maxPitchValue. At 1.2, a step up stays at 1.2: the note
  // sounds, but no change is reported.
  _currentPitch = std::clamp(_currentPitch + by, minPitchValue, maxPitchValue);
  _audio->SetPitch(_currentPitch);
  _audio->Play();
  // Comes after SetPitch because the controller reads the pitch back from the source.
  if (GuitarController::Instance) GuitarController::Instance->UpdateInfoForSelectedTuner(_currentPitch != old);
}

}  // namespace story::radio_station
