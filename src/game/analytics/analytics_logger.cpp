/*
 * Turns game events into named analytics events with text or number parameters. The logging
 * methods end in one `LogEvent`, which drops the event before `Construct`, queues it until
 * `AnalyticsControl` is ready, and sends it directly after that; `FlushPendingLog` empties the
 * queue at the end of the start. Level progress also goes to the attribution service, without the
 * queue.
 */
#include "game/analytics/analytics_logger.h"

#include "engine/text/utf8.h"
#include "game/analytics/analytics_control.h"

// Reports are built on these names, down to their odd capitals and underscores: never change one.

namespace game {
namespace {

constexpr int kLongestName = 40;

// Sends the enum's integer value, so renumbering `LocName` would change what existing reports
// mean.
std::string Number(LocName locName) { return fmt::to_string(static_cast<int>(locName)); }
std::string Item(LocName locName, const std::string& itemName) { return EnumName(locName) + "_" + itemName; }

}  // namespace

void AnalyticsLogger::Construct(AnalyticsControl& analyticsControl, Analytics& analytics, Attribution& attribution) {
  instance = this;
  _analyticsControl = &analyticsControl;
  _analytics = &analytics;
  _attribution = &attribution;
}

// ---- Sending

void AnalyticsLogger::LogEvent(Text logName, EventParameters parameters) {
  if (!instance) return;
  if (instance->_analyticsControl->IsAnalyticsReady()) {
    instance->_analytics->LogEvent(logName, parameters);
  } else {
    instance->pendingEvents.push_back({logName, std::move(parameters)});
  }
}

void AnalyticsLogger::LogEvent(Text logName) {
  Log::Info("ANAL_ LogName: {}", logName);
  std::string name = utf8::ReplaceAll(logName, " ", "_");
  Log::Info("LogName: {}", name);
  // The limit counts characters, not bytes, and a name of exactly 40 passes whole. The overloads
  // with parameters skip this step and send their name as given.
  if (utf8::Length(name) > kLongestName) name = utf8::Substring(name, 0, kLongestName - 1);
  LogEvent(name, {});
}

void AnalyticsLogger::LogEvent(Text logName, Text paramName, Text param) { LogEvent(logName, {{paramName, param}}); }
void AnalyticsLogger::LogEvent(Text logName, Text paramName, int param) { LogEvent(logName, {{paramName, param}}); }

void AnalyticsLogger::FlushPendingLog() {
  if (!instance) return;
  // The queue is swapped for an empty one before sending, so an event queued during the loop can't
  // disturb it, and a second flush sends nothing twice. Events go out in the order they were
  // logged.
  for (const PendingEvent& event : std::exchange(instance->pendingEvents, {})) {
    instance->_analytics->LogEvent(event.name, event.parameters);
  }
}

// ---- The first minutes

void AnalyticsLogger::LogIntroStarted() { LogEvent("Intro_started"); }
void AnalyticsLogger::LogIntroFinished() { LogEvent("Intro_finished"); }
void AnalyticsLogger::LogIntroTapFirstTime() { LogEvent("intro_tap_first_time"); }
void AnalyticsLogger::LogIntroTapSecondTime() { LogEvent("intro_tap_second_time"); }
void AnalyticsLogger::LogIntroSkipShown() { LogEvent("intro_skip_shown"); }
void AnalyticsLogger::LogIntroSkipClicked() { LogEvent("intro_skipped"); }
void AnalyticsLogger::LogTutStarted() { LogEvent("tutorial_started"); }
void AnalyticsLogger::LogTutFinished() { LogEvent("tutorial_finished"); }

// ---- Levels

void AnalyticsLogger::LogLevelProgress(Text stage, LocName locName) {
  // For the stage "level_passed" this sends "level_passed_by_name" and "level_passed_by_number" to
  // analytics, then a plain "level_passed" with both values to attribution.
  LogEvent(stage + "_by_name", "loc_name", EnumName(locName));
  LogEvent(stage + "_by_number", "loc_number", Number(locName));
  // `LogEvent` makes this check for itself, but the next line reaches through `instance` directly.
  if (!instance) return;
  instance->_attribution->SendEvent(stage, {{"loc_name", EnumName(locName)}, {"loc_number", Number(locName)}});
}

void AnalyticsLogger::logPlayButtonToOpenLocation() { LogEvent("play_button_to_open_loc"); }
void AnalyticsLogger::logLevelStarted(LocName locName) { LogLevelProgress("level_started", locName); }
void AnalyticsLogger::logLevelCompleted(LocName locName) { LogLevelProgress("level_passed", locName); }
// Replays bypass `LogLevelProgress`, so they don't reach attribution.
void AnalyticsLogger::logLevelStartedReplay(LocName locName) { LogEvent("level_started_replay_" + EnumName(locName)); }

void AnalyticsLogger::logLevelCompletedReplay(LocName locName) {
  // The prefix takes 20 of the 40 characters, so a long location name may be cut here; the number
  // in the second event stays whole.
  LogEvent("level_passed_replay_" + EnumName(locName));
  LogEvent("level_passed_replay_" + Number(locName));
}

void AnalyticsLogger::logLocCompletionTime(LocName locName, int seconds) {
  const std::string name = "level_" + EnumName(locName) + "_time";
  // The same time goes out twice under one name: 75 seconds as the text "75" and as the number 75.
  LogEvent(name, "time_s", fmt::to_string(seconds));
  LogEvent(name, "time_d", seconds);
}

void AnalyticsLogger::LogItemFound(LocName locName, Text itemName) {
  LogEvent("item_found", "item_name", Item(locName, itemName));
}

void AnalyticsLogger::logItemFoundAfterHint(LocName locName, Text itemName) {
  LogEvent("item_found_hint", "item_name", Item(locName, itemName));
}

void AnalyticsLogger::logClueFound(LocName locName, Text itemName) {
  LogEvent("clue_found", "item_name", Item(locName, itemName));
}

void AnalyticsLogger::logClueActivated(LocName locName, Text itemName) {
  LogEvent("clue_available_", "item_name", Item(locName, itemName));
}

void AnalyticsLogger::LogMiniGameUIAction(Text gameName, Text action, LocName locName) {
  // The action becomes part of the event's name, so "start" gives "mini_game_start"; a new action
  // is a new event in the reports.
  LogEvent("mini_game_" + action, "game_name", gameName + "_" + EnumName(locName));
}

void AnalyticsLogger::LogGetSkipFromMarketPanel(Text locName, Text gameName, Text action) {
  LogEvent("skip_get", {{"location", locName}, {"gameName", gameName}, {"action", action}});
}

// ---- Hints

void AnalyticsLogger::logHintMarketOpened(LocName locName, Text itemName) {
  LogEvent("hint_market_opened", "item_name", Item(locName, itemName));
}

void AnalyticsLogger::logHintMarketAction(Text locName, Text itemName, Text action) {
  LogEvent("hint_market_action", "hint_purchased", action + "_" + locName + "_" + itemName);
}

void AnalyticsLogger::LogHintUsed(LocName locName, Text itemName, bool isDetailed) {
  LogEvent("hint_used", {{"item_name", Item(locName, itemName)}, {"is_detailed", isDetailed ? "True" : "False"}});
}

void AnalyticsLogger::LogHintUsedByID(Text hintKey) { LogEvent("hint_used_id", "hint_id", hintKey); }

void AnalyticsLogger::LogHintClickedAdShown(LocName locName, Text itemName) {
  // Location and item are part of the name here, which leaves them 17 characters after the 23 of
  // the prefix; longer ones are cut.
  LogEvent("hint_requested_with_ad_" + Item(locName, itemName));
}

// ---- Dialogs, purchases and advertisements

void AnalyticsLogger::LogPartCompletedDialogShown(GamePartType partType) {
  LogEvent("part_completed_shown_" + EnumName(partType));
}

void AnalyticsLogger::logFacebookButtonClicked(GamePartType partType) {
  LogEvent("facebook_clicked_" + EnumName(partType));
}

void AnalyticsLogger::logInstagramButtonClicked(GamePartType partType) {
  LogEvent("instagram_clicked_" + EnumName(partType));
}

void AnalyticsLogger::LogActionInDialog(Text dialogName, Text action) {
  LogEvent("dialog_action", {{"dialog_name", dialogName}, {"action", action}});
}

void AnalyticsLogger::LogPurchase(LocName locName, Text value) {
  // Joined as number and value: location 3 with "hints" gives "3_hints".
  LogEvent("purchase", "loc_value", Number(locName) + "_" + value);
}

void AnalyticsLogger::LogAdInitialized() { LogEvent("ad_initialized"); }

void AnalyticsLogger::LogAddLoadError(int errorCode, Text adType, Text mediationNetwork) {
  // An empty network name is sent as "nullEmpty", so the parameter isn't blank in the reports.
  LogEvent("ad_error", {{"errorCode", fmt::to_string(errorCode)},
                        {"adType", adType},
                        {"mediationFramework", mediationNetwork.empty() ? "nullEmpty" : mediationNetwork}});
}

}  // namespace game
