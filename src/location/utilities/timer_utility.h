#pragma once

#include "location/location_base.h"

namespace location {

/// A countdown in game time. It runs on while its object is inactive.
class TimerUtility : public Behaviour {
 public:
  static void Describe(Type<TimerUtility>& type);

  /// Either replaces a countdown that is running.
  void StartTimer();
  void StartTimer(float seconds, Action onComplete);
  /// Without completing.
  void StopTimer() { KillTimerTween(); }
  void KillTimerTween() { timerTween.Kill(); }

  float time = 0;
  bool autoStart = false;
  Event<> OnComplete;
  /// Despite its name, the seconds that are left.
  float ElapsedTime = 0;

 private:
  void OnFirstFrame() override;

  Tween timerTween;
};

}  // namespace location
