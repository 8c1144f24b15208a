/*
 * Runs a fractional count while water flows, shows it on digit wheels and lets the player catch a
 * 9. Count adds the time of each frame, UpdateDisplay turns the count into digits and a window for
 * tapping, and OnClick ends the puzzle. Skipping stops the live count and has RollToNine step the
 * wheels instead. Both endings call OnNumberCollectedAction, which SinkController sets to close
 * its tap.
 */
#include "story/01_alarm_call/water_meter/watermeter.h"

namespace story::alarm_call {
namespace {

constexpr double kSecondsPerUnit = 3;
constexpr int kWantedDigit = 9;
/// The stretch of the units wheel in which the digit takes a tap.
constexpr double kCatchFrom = 8.7, kCatchTo = 9.3;
constexpr double kSkipStepSeconds = 0.25;
constexpr size_t kMostWheels = 4;

constexpr float kArrowDegrees = 4, kArrowSeconds = 0.2f, kMechanismSeconds = 1.2f;

/// Counted from the left, with leading zeros.
int DigitOf(int64_t count, size_t wheel) { return fmt::format("{:0{}}", count, kMostWheels).at(wheel) - '0'; }

}  // namespace

void Watermeter::Describe(Type<Watermeter>& type) {
  using Self = Watermeter;
  type.Required("_minigame", &Self::_minigame).Required("wMeterNums", &Self::wMeterNums);
  type.Required("mechanism", &Self::mechanism).Required("arrow", &Self::arrow);
  type.Required("findableNum", &Self::findableNum).Field("watermeterSoundInfo", &Self::watermeterSoundInfo);

  type.Handler("StartCounting", &Self::StartCounting).Handler("ResumeCounting", &Self::ResumeCounting);
  type.Handler("StopCounting", &Self::StopCounting).Handler("OnClick", &Self::OnClick);
  type.Handler("OnSkipClicked", &Self::OnSkipClicked).Handler("OnRestartClicked", &Self::OnRestartClicked);
  type.Handler("EnableSounds", &Self::EnableSounds).Handler("DisableSounds", &Self::DisableSounds);
  type.Handler("SetNumberCollected", &Self::SetNumberCollected).Bool("IsCounting", &Self::isCounting);
  type.Check([](Self& self) {
    Require(!self.wMeterNums.empty() && self.wMeterNums.size() <= kMostWheels, "it takes one to four wheels");
  });
}
REGISTER_COMPONENT(Watermeter);

void Watermeter::OnDisabled() {
  // No frames are counted while the meter is disabled, so the moment is noted for ResumeCounting
  // to measure from.
  endTime = Time::UnixTime();
  DisableSounds();
}

void Watermeter::StartCounting() {
  if (IsOver()) return;
  // A second Count running beside the first would add each frame's time twice.
  StopAllRoutines();
  StartRoutine(Count());
  StartMechanisms();
}

void Watermeter::ResumeCounting() {
  if (IsOver()) return;
  // The player may have set the clock back.
  if (const auto since = std::exchange(endTime, {})) {
    // Thirty seconds away add ten units. The exchange empties endTime, so one absence is not added
    // twice.
    curCount += std::max(0.0, Time::UnixTime() - *since) / kSecondsPerUnit;
  }
  UpdateDisplay();
  StartCounting();
}

void Watermeter::StopCounting() {
  isCounting = false;
  tween::Kill(arrow);
  tween::Kill(mechanism);
  StopAllRoutines();
}

Routine Watermeter::Count() {
  isCounting = true;
  while (!hasNumCollected) {
    curCount += Time::Delta() / kSecondsPerUnit;
    UpdateDisplay();
    co_await NextFrame();
  }
}

void Watermeter::StartMechanisms() {
  tween::Kill(arrow);
  tween::LocalRotateZ(arrow, kArrowDegrees, kArrowSeconds)
      .From(-kArrowDegrees)
      .Ease(Ease::InOutSine)
      .Loops(Tween::kForever, LoopType::Yoyo);
  tween::Kill(mechanism);
  // The endless turn must start from zero, as the tween just killed can have left the wheel at
  // some other angle.
  mechanism->SetLocalAngle(0);
  tween::LocalRotateZ(mechanism, -360, kMechanismSeconds, Turn::Beyond360).Ease(Ease::Linear).Loops(Tween::kForever);
}

void Watermeter::UpdateDisplay() {
  const auto whole = static_cast<int64_t>(curCount);
  const size_t units = wMeterNums.size() - 1;
  for (size_t i = 0; i < units; ++i) wMeterNums[i]->AnimateToDigit(DigitOf(whole, i));
  // The units wheel also gets the fraction: with four wheels, 741.5 shows 0, 7 and 4, and the last
  // stands halfway from 1 to 2.
  wMeterNums.back()->AnimateToDigit(DigitOf(whole, units), static_cast<float>(curCount - whole));

  if (!findableNum->IsInitialized) return;
  const double position = std::fmod(curCount, 10);
  // The window is 0.6 units wide, so at three seconds a unit it is open for 1.8 seconds in every
  // 30.
  findableNum->EnableInteraction(position >= kCatchFrom && position <= kCatchTo);
}

void Watermeter::OnClick() {
  // The count is cut to whole units, so 749.2 passes and 750.0 does not. After a skip the count is
  // exactly 9, which passes too.
  if (static_cast<int64_t>(curCount) % 10 != kWantedDigit) return;
  StopCounting();
  hasNumCollected = true;
  findableNum->sr->SetEnabled(true);
  DisableSounds();
  // The wheel makes way for the sprite of the caught digit, which was switched on above.
  wMeterNums.back()->node->SetActive(false);
  OnNumberCollectedAction();
}

void Watermeter::OnSkipClicked() {
  _minigame->EnableMiniGameInteraction(false);
  // Set before the roll, so StartCounting and ResumeCounting are refused from here on and cannot
  // run against it.
  hasSkipClicked = true;
  StopAllRoutines();
  // From here on only `OnClick` reads the count.
  StartRoutine(RollToNine(static_cast<int64_t>(std::exchange(curCount, kWantedDigit))));
}

Routine Watermeter::RollToNine(int64_t from) {
  // From 741 the wheels step up to 749 with eight waits of a quarter second, two seconds in all. A
  // count that already ends in 9 is shown without a wait.
  for (int64_t count = from;; ++count) {
    for (size_t i = 0; i < wMeterNums.size(); ++i) wMeterNums[i]->AnimateToDigit(DigitOf(count, i));
    if (count % 10 == kWantedDigit) break;
    co_await Seconds(kSkipStepSeconds);
  }
  StopCounting();
  findableNum->EnableInteraction(true);
  DisableSounds();
  OnNumberCollectedAction();
  _minigame->EnableMiniGameInteraction(true);
}

void Watermeter::OnRestartClicked() {
  // After a skip the count is no longer the one on show, and a restart would take away the 9 left
  // for the player.
  if (hasSkipClicked) return;
  StopCounting();
  mechanism->SetLocalAngle(0);
  arrow->SetLocalAngle(0);
  curCount = DEFAULT_COUNT;
  UpdateDisplay();
  DisableSounds();
}

void Watermeter::EnableSounds() {
  // Stops the earlier sound first, since its handle is about to be overwritten and could not be
  // stopped later.
  DisableSounds();
  if (isCounting) watermeterAudio = SoundManager::PlaySound(watermeterSoundInfo);
}

}  // namespace story::alarm_call
