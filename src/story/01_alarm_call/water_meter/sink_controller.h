#pragma once

#include "story/01_alarm_call/water_meter/watermeter.h"

namespace story::alarm_call {

/// The tap that drives the meter. Left open, it runs on while the player is away.
class SinkController : public Behaviour {
 public:
  static void Describe(Type<SinkController>& type);

  /// Opens a closed tap, and closes an open one.
  void HandleSink();
  void CloseSink();
  void DisableWaterAudio() { _waterAudio.Stop(); }

 private:
  void OnEnabled() override;
  void OnFirstFrame() override { watermeter->OnNumberCollectedAction = {this, &SinkController::CloseSink}; }
  void OnDisabled() override { DisableWaterAudio(); }

  void OpenSink(bool isResuming);
  Routine RunWater();

  /// The frames of the stream.
  std::vector<Ref<Node>> waterStates;
  Ref<Watermeter> watermeter;
  SoundInfo waterSoundInfo;

  /// There as long as the tap is open, even when the routine has stopped with the view.
  std::optional<RoutineHandle> _waterAnimation;
  AudioHandle _waterAudio;
};

}  // namespace story::alarm_call
