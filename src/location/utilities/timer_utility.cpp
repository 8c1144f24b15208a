/*
 * Counts down with a linear tween that writes the remaining seconds to ElapsedTime and runs a
 * callback at the end. StartTimer without arguments takes `time` and raises OnComplete.
 */
#include "location/utilities/timer_utility.h"

namespace location {

void TimerUtility::Describe(Type<TimerUtility>& type) {
  type.Field("time", &TimerUtility::time).Field("autoStart", &TimerUtility::autoStart);
  type.Field("OnComplete", &TimerUtility::OnComplete);
  type.Handler("StartTimer", [](TimerUtility& self) { self.StartTimer(); });
  type.Handler("StopTimer", &TimerUtility::StopTimer).Handler("KillTimerTween", &TimerUtility::KillTimerTween);
}
REGISTER_COMPONENT(TimerUtility);

void TimerUtility::OnFirstFrame() {
  if (autoStart) StartTimer();
}

void TimerUtility::StartTimer() {
  StartTimer(time, {this, [this] { OnComplete.Invoke(); }});
}

void TimerUtility::StartTimer(float seconds, Action onComplete) {
  // Without this, the old tween would go on writing ElapsedTime and later complete as well.
  KillTimerTween();
  // Two seconds into a countdown of 5, ElapsedTime is 3.
  timerTween = tween::Value(this, seconds, 0, seconds, [this](float left) { ElapsedTime = left; });
  // Waiting shows nothing, so it never asks for the full rate.
  timerTween.Ease(Ease::Linear).MovesByItself().OnComplete(std::move(onComplete));
}

}  // namespace location
