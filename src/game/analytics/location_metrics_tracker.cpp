/*
 * Follows one play at a time, from LocationStarted to a win, a press of back or a quit, and makes
 * a record of how it ended. Wins and leaves go straight to the event's listeners. A quit only
 * stores its record in the preferences, and the next LocationStarted sends it. Pauses are measured
 * through the preferences too, by storing the moment at which each one began.
 */
#include "game/analytics/location_metrics_tracker.h"

#include "engine/app/engine.h"

namespace game {
namespace {

/// Whole seconds since 1970 on the local clock.
int64_t Now() { return static_cast<int64_t>(Time::UnixTime()) + Engine::GetPlatform().calendar->UtcOffset(); }

}  // namespace

// The values stand in the order of the struct's fields, and the keys must match those in ToJson,
// or a stored record would not come back whole.
FinishData FinishData::FromJson(const Json& json) {
  return {json["level_number"].AsInt(), json["level_name"].AsString(), json["level_count"].AsInt(),
          json["time"].AsInt(), json["result"].AsString()};
}

Json FinishData::ToJson() const {
  return Json::Object{{"level_number", level_number},
                      {"level_name", level_name},
                      {"level_count", level_count},
                      {"time", time},
                      {"result", result}};
}

void LocationMetricsTracker::Describe(Type<LocationMetricsTracker>& type) {
  type.Handler("OnBackClicked", &LocationMetricsTracker::OnBackClicked);
}
REGISTER_COMPONENT(LocationMetricsTracker);

void LocationMetricsTracker::OnCreated() { gamesPlayedCount = Prefs::GetInt(GAME_PLAYED_COUNT_KEY_FOR_APP_METRIC, 1); }

void LocationMetricsTracker::LocationStarted(Ref<location::Location> loc) {
  locName = loc->LocName();
  timeInPause = 0;
  levelStartedTime = Now();
  isLevelStarted = true;
  // The stored record carries its own name, count and time, so the fields just reset for the new
  // play do not affect it.
  if (Prefs::HasKey(NOT_PUBLISHED_DATA)) {
    SendLevelFinishData(FinishData::FromJson(Json::Salvage(Prefs::GetString(NOT_PUBLISHED_DATA))));
    Prefs::DeleteKey(NOT_PUBLISHED_DATA);
  }
  // Stops at the largest int, since going past it would be undefined.
  if (gamesPlayedCount < std::numeric_limits<int>::max()) ++gamesPlayedCount;
  Prefs::SetInt(GAME_PLAYED_COUNT_KEY_FOR_APP_METRIC, gamesPlayedCount);
}

void LocationMetricsTracker::LocationFinished(Ref<location::Location>) {
  SendLevelFinishData(Record("win", timeInPause));
  isLevelStarted = false;
  // A quit stores a record without ending the play. If the play goes on to a win after all, this
  // keeps it from being reported a second time.
  Prefs::DeleteKey(NOT_PUBLISHED_DATA);
}

void LocationMetricsTracker::OnBackClicked() {
  // Clears the flag while testing it, so a second press, or one after a win, reports nothing.
  if (!std::exchange(isLevelStarted, false)) return;
  SendLevelFinishData(Record("leave", 0));
  Prefs::DeleteKey(NOT_PUBLISHED_DATA);
  Prefs::DeleteKey(TIME_IN_PAUSE_KEY);
}

void LocationMetricsTracker::SendLevelFinishData(const FinishData& data) {
  // The level number goes out as text while the count and the time stay numbers, so a listener
  // must read them differently.
  OnLevelFinishData.Invoke(Json::Object{{"level_number", fmt::to_string(data.level_number)},
                                        {"level_name", data.level_name},
                                        {"level_count", data.level_count},
                                        {"result", data.result},
                                        {"time", data.time}});
}

void LocationMetricsTracker::OnAppPause(bool isPaused) {
  if (!isLevelStarted) return;
  if (isPaused) {
    Prefs::SetInt(TIME_IN_PAUSE_KEY, static_cast<int>(Now()));
  } else if (Prefs::HasKey(TIME_IN_PAUSE_KEY)) {
    // In 32 bits like the stored moment, so that the difference is still right when that has wrapped.
    timeInPause += static_cast<int>(Now() - Prefs::GetInt(TIME_IN_PAUSE_KEY));
  }
}

void LocationMetricsTracker::OnAppQuit() {
  if (!isLevelStarted) return;
  Prefs::SetString(NOT_PUBLISHED_DATA, Record("closed_game", timeInPause).ToJson().Dump());
  // The moment of the pause is of no use once the record is stored, and would otherwise remain for
  // a later run to find.
  Prefs::DeleteKey(TIME_IN_PAUSE_KEY);
}

// The number is the enum's value plus one, so value 0 is level 1. With 100 seconds since the start
// and 30 left out, the time is 70; OnBackClicked passes 0, so a play that is left counts its
// pauses.
FinishData LocationMetricsTracker::Record(std::string result, int secondsLeftOut) const {
  return {.level_number = static_cast<int>(locName) + 1,
          .level_name = EnumName(locName),
          .level_count = gamesPlayedCount,
          .time = static_cast<int>(Now() - levelStartedTime - secondsLeftOut),
          .result = std::move(result)};
}

}  // namespace game
