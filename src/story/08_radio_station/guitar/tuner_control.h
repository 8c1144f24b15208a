#pragma once

#include "engine/audio/audio_source.h"
#include "location/gestures/gesture_detector.h"
#include "location/location_base.h"

namespace story::radio_station {

using namespace location;

/// One string's tuning peg: a swipe up raises its pitch a step, one down lowers it, and the string is heard.
class TunerControl : public Behaviour {
 public:
  static void Describe(Type<TunerControl>& type);

  void OnSwipe(SwipeDirection dir);
  float Pitch() const { return _audio->Pitch(); }
  /// Below, and above, the band that counts as in tune.
  bool IsFlat() const { return Pitch() <= 0.99f; }
  bool IsSharp() const { return Pitch() >= 1.02f; }

  float _offset = 0.05f;
  float minPitchValue = 0.8f;
  float maxPitchValue = 1.2f;

 private:
  void OnFirstFrame() override { _currentPitch = _audio->Pitch(); }
  void Step(float by);

  /// Its pitch is the string's, and starts out of tune.
  Ref<AudioSource> _audio;
  float _currentPitch = 1;
};

}  // namespace story::radio_station
