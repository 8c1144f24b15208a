/*
 * Keeps the picture of the stream, its sound and the meter in step with a tap. Whether
 * _waterAnimation holds a handle decides if HandleSink opens or closes. Losing the view stops the
 * sound but keeps the handle, so OnEnabled can open the tap again and let the meter catch up. The
 * meter closes the tap itself through OnNumberCollectedAction.
 */
#include "story/01_alarm_call/water_meter/sink_controller.h"

namespace story::alarm_call {
namespace {

constexpr double kFrameSeconds = 0.05;

}  // namespace

void SinkController::Describe(Type<SinkController>& type) {
  using Self = SinkController;
  type.Required("waterStates", &Self::waterStates).Required("watermeter", &Self::watermeter);
  type.Field("waterSoundInfo", &Self::waterSoundInfo);
  type.Handler("HandleSink", &Self::HandleSink).Handler("CloseSink", &Self::CloseSink);
  type.Handler("DisableWaterAudio", &Self::DisableWaterAudio);
  type.Check([](Self& self) { Require(!self.waterStates.empty(), "the water needs a picture"); });
}
REGISTER_COMPONENT(SinkController);

void SinkController::OnEnabled() {
  if (_waterAnimation) OpenSink(true);
}

void SinkController::HandleSink() { _waterAnimation ? CloseSink() : OpenSink(false); }

void SinkController::OpenSink(bool isResuming) {
  if (watermeter->HasNumCollected()) return;
  _waterAnimation = StartRoutine(RunWater());
  _waterAudio = SoundManager::PlaySound(waterSoundInfo);
  isResuming ? watermeter->ResumeCounting() : watermeter->StartCounting();
}

void SinkController::CloseSink() {
  // Emptying the handle marks the tap as closed, and a call on a closed tap has no routine to
  // stop.
  if (const auto running = std::exchange(_waterAnimation, {})) running->Stop();
  for (const auto& frame : waterStates) frame->SetActive(false);
  watermeter->StopCounting();
  DisableWaterAudio();
}

Routine SinkController::RunWater() {
  // Loops until it is stopped. Three frames would show as 0, 1, 2, 0, each for 0.05 seconds.
  for (size_t shown = 0;; shown = (shown + 1) % waterStates.size()) {
    for (size_t i = 0; i < waterStates.size(); ++i) waterStates[i]->SetActive(i == shown);
    co_await Seconds(kFrameSeconds);
  }
}

}  // namespace story::alarm_call
