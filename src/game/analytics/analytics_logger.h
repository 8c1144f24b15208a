/*
 * Gives the game static calls for reporting, so that a caller needs no logger at hand. Part of the
 * same catalogue is offered again through virtual methods, for code that knows only the helper
 * interface; these hold no logic and pass their arguments on, so both routes lead to the same
 * event. Static methods have no object of their own, so the queue and the service pointers are
 * reached through one shared reference.
 */
#pragma once

#include "core/helpers.h"
#include "engine/services/analytics.h"
#include "engine/services/attribution.h"
#include "game/game_base.h"

namespace game {

class AnalyticsControl;

/// The catalogue of what the game reports. Events wait, in order, until the analytics service is ready; those for the
/// attribution service go at once. Without an instance nothing is reported.
class AnalyticsLogger : public Object, public IAnalyticsHelper {
 public:
  using Text = const std::string&;

  void Construct(AnalyticsControl& analyticsControl, Analytics& analytics, Attribution& attribution);

  static void LogIntroStarted();
  static void LogIntroFinished();
  static void LogIntroTapFirstTime();
  static void LogIntroTapSecondTime();
  static void LogIntroSkipShown();
  static void LogIntroSkipClicked();
  static void LogTutStarted();
  static void LogTutFinished();

  static void logPlayButtonToOpenLocation();
  static void logLevelStarted(LocName locName);
  static void logLevelStartedReplay(LocName locName);
  static void logLevelCompleted(LocName locName);
  static void logLevelCompletedReplay(LocName locName);
  // Whole seconds. LocPlayTimeTracker cuts the fraction off before it calls this.
  static void logLocCompletionTime(LocName locName, int seconds);
  static void LogItemFound(LocName locName, Text itemName);
  static void logItemFoundAfterHint(LocName locName, Text itemName);
  static void logClueFound(LocName locName, Text itemName);
  static void logClueActivated(LocName locName, Text itemName);
  static void LogMiniGameUIAction(Text gameName, Text action, LocName locName);
  // The location is text here and comes first, while LogMiniGameUIAction takes an enum and has it
  // last. With three strings the compiler can't notice a swapped pair.
  static void LogGetSkipFromMarketPanel(Text locName, Text gameName, Text action);

  static void logHintMarketOpened(LocName locName, Text itemName);
  static void logHintMarketAction(Text locName, Text itemName, Text action);
  static void LogHintUsed(LocName locName, Text itemName, bool isDetailed);
  static void LogHintUsedByID(Text hintKey);
  static void LogHintClickedAdShown(LocName locName, Text itemName);

  static void LogPartCompletedDialogShown(GamePartType partType);
  static void logFacebookButtonClicked(GamePartType partType);
  static void logInstagramButtonClicked(GamePartType partType);
  static void LogActionInDialog(Text dialogName, Text action);

  static void LogPurchase(LocName locName, Text value);
  static void LogAdInitialized();
  static void LogAddLoadError(int errorCode, Text adType, Text mediationNetwork);

  /// Only this form cleans the name: underscores for spaces, and a length that the service takes.
  static void LogEvent(Text logName);
  // The parameters come by value, so a caller may move them in or keep its own unchanged.
  static void LogEvent(Text logName, EventParameters parameters);
  static void LogEvent(Text logName, Text paramName, Text param);
  // A bool or a char would also land here, by conversion to int.
  static void LogEvent(Text logName, Text paramName, int param);
  static void FlushPendingLog();

  void LogClueFound_I(LocName locName, Text itemName) override { logClueFound(locName, itemName); }
  void LogClueActivated_I(LocName locName, Text itemName) override { logClueActivated(locName, itemName); }
  void LogMiniGameUIAction_I(Text miniGameName, Text actionName, LocName locName) override {
    LogMiniGameUIAction(miniGameName, actionName, locName);
  }
  void LogPurchase_I(LocName locName, Text value) override { LogPurchase(locName, value); }

 private:
  // Owns its name as a string: `Text` is a reference, and the caller's string may be gone by the
  // time the event leaves the queue.
  struct PendingEvent {
    std::string name;
    EventParameters parameters;
  };

  /// To both services.
  static void LogLevelProgress(Text stage, LocName locName);

  static inline Ref<AnalyticsLogger> instance;

  // Plain pointers, null until set. They keep nothing alive, so the services must outlast the
  // logger's use of them.
  AnalyticsControl* _analyticsControl = nullptr;
  Analytics* _analytics = nullptr;
  Attribution* _attribution = nullptr;
  std::vector<PendingEvent> pendingEvents;
};

}  // namespace game
