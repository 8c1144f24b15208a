#pragma once

#include "game/game_base.h"
#include "location/location.h"

namespace game {

/// How one play of a level ended.
struct FinishData {
  static FinishData FromJson(const Json& json);
  Json ToJson() const;

  int level_number = 0;
  std::string level_name;
  int level_count = 0;
  /// Seconds.
  int time = 0;
  /// "win", "leave" or "closed_game".
  std::string result;
};

/// Counts and times the levels played. The record of one cut short by a quit is reported at the next level's start.
class LocationMetricsTracker : public Behaviour {
 public:
  static constexpr const char* GAME_PLAYED_COUNT_KEY_FOR_APP_METRIC = "level_count_pref_key";
  static constexpr const char* NOT_PUBLISHED_DATA = "game_quit_key";
  static constexpr const char* TIME_IN_PAUSE_KEY = "time_in_pause";

  static void Describe(Type<LocationMetricsTracker>& type);

  void LocationStarted(Ref<location::Location> loc);
  void LocationFinished(Ref<location::Location> loc);
  void OnBackClicked();
  void SendLevelFinishData(const FinishData& data);

  /// Each record as named values. No service listens yet.
  Event<const Json&> OnLevelFinishData;

 private:
  void OnCreated() override;
  void OnAppPause(bool isPaused) override;
  void OnAppQuit() override;

  FinishData Record(std::string result, int secondsLeftOut) const;

  int gamesPlayedCount = 1;
  int64_t levelStartedTime = 0;
  bool isLevelStarted = false;
  /// Only the name is kept: the location itself may be released before its record is made.
  LocName locName = LocName::Tutorial;
  int timeInPause = 0;
};

}  // namespace game
