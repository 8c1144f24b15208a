#pragma once

#include "game/analytics/analytics_control.h"

namespace game {

/// The cooldown between two rewarded advertisements. It goes on while the game is paused or closed.
class RewardedTimeManager : public Behaviour {
 public:
  static constexpr const char* TIME_LEFT_KEY = "reward_seconds_count_left";
  static constexpr const char* LAST_TIME_ENTERED_KEY = "reward_last_time_entered_in_seconds";

  static inline Ref<RewardedTimeManager> shared;

  static void Describe(Type<RewardedTimeManager>& type);
  void Construct(AnalyticsControl& analyticsControl) { _analyticsControl = analyticsControl; }

  bool CanUseRewarded() const { return !isTimerActive; }
  /// Starts a cooldown.
  void RewardedAdUsed();
  /// In seconds, and as a share of the whole cooldown, 0 to 1.
  int TimeLeft() const { return timerValue; }
  float TimeLeftPercent() const;

  Event<> OnRewardedBecameAvailable;
  Event<> OnRewardedBecameUnavailable;
  /// Once a second, with the seconds left.
  Event<int> OnTimeTick;
  /// Never raised.
  Event<> OnStateUpdated;

 private:
  void OnCreated() override;
  void OnFirstFrame() override { OnAppPause(false); }
  void OnAppPause(bool isPaused) override;
  void OnAppQuit() override;

  Routine TimerTicking(int secondsLeft);
  Routine ReinitTimer();
  void EndCooldown();
  void SaveTimeValues() const;

  Ref<AnalyticsControl> _analyticsControl;
  /// The whole length of the cooldown, in seconds.
  int TIME_FOR_AD = 60;
  bool isTimerActive = false;
  int timerValue = 0;
};

}  // namespace game
