#include "game/ads/rewarded_time_manager.h"

#include <charconv>

#include "engine/app/engine.h"

namespace game {
namespace {

/// A shorter rest of a cooldown is not worth showing.
constexpr int kLeastSecondsToResume = 2;

int64_t UnixSeconds() { return static_cast<int64_t>(Time::UnixTime()); }

/// 0 for a moment that is unreadable, or in the future because the clock was set back.
int64_t SecondsSince(const std::string& moment) {
  int64_t then = 0;
  const char* last = moment.data() + moment.size();
  const auto [end, error] = std::from_chars(moment.data(), last, then);
  if (error != std::errc() || end != last || then < 0) return 0;
  return std::max<int64_t>(UnixSeconds() - then, 0);
}

}  // namespace

void RewardedTimeManager::Describe(Type<RewardedTimeManager>& type) { type.Inject(&RewardedTimeManager::Construct); }
REGISTER_COMPONENT(RewardedTimeManager);

void RewardedTimeManager::OnCreated() {
  if (!shared) {
    shared = this;
  } else {
    SetEnabled(false);
    node->Destroy();
  }
}

void RewardedTimeManager::OnAppPause(bool isPaused) {
  if (isPaused) return SaveTimeValues();
  StopAllRoutines();
  StartRoutine(ReinitTimer());
}

void RewardedTimeManager::OnAppQuit() {
  // The count has stood still since a pause, so the moment that belongs to it is the one saved then.
  if (!Engine::Get().IsPaused()) SaveTimeValues();
}

void RewardedTimeManager::RewardedAdUsed() {
  TIME_FOR_AD = _analyticsControl->GetTimeForRewarded();
  StopAllRoutines();
  StartRoutine(TimerTicking(TIME_FOR_AD));
}

float RewardedTimeManager::TimeLeftPercent() const {
  if (timerValue <= 0) return 0;
  return static_cast<float>(timerValue) / static_cast<float>(std::max(TIME_FOR_AD, timerValue));
}

Routine RewardedTimeManager::TimerTicking(int secondsLeft) {
  isTimerActive = true;
  timerValue = secondsLeft;
  OnRewardedBecameUnavailable.Invoke();
  while (timerValue > 0) {
    co_await Seconds(1);
    OnTimeTick.Invoke(--timerValue);
  }
  EndCooldown();
}

Routine RewardedTimeManager::ReinitTimer() {
  if (!_analyticsControl->IsAnalyticsReady()) co_await Seconds(3);
  TIME_FOR_AD = _analyticsControl->GetTimeForRewarded();
  const int64_t left = Prefs::GetInt(TIME_LEFT_KEY) - SecondsSince(Prefs::GetString(LAST_TIME_ENTERED_KEY));
  if (left >= kLeastSecondsToResume) co_return co_await TimerTicking(static_cast<int>(left));

  timerValue = static_cast<int>(std::max<int64_t>(left, 0));
  if (isTimerActive) EndCooldown();
}

void RewardedTimeManager::EndCooldown() {
  isTimerActive = false;
  OnRewardedBecameAvailable.Invoke();
  SaveTimeValues();
}

void RewardedTimeManager::SaveTimeValues() const {
  Prefs::SetInt(TIME_LEFT_KEY, timerValue);
  Prefs::SetString(LAST_TIME_ENTERED_KEY, fmt::to_string(UnixSeconds()));
}

}  // namespace game
