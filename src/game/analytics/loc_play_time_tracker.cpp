/*
 * Turns the time between the tracker's construction and the finish event into whole seconds, for
 * as long as the measurement has not been cancelled.
 */
#include "game/analytics/loc_play_time_tracker.h"

#include "game/analytics/analytics_logger.h"

namespace game {

void LocPlayTimeTracker::locFinishedEvent(Ref<location::Location> loc, bool) {
  if (!shouldMeasureTime) return;
  // The cast drops the fraction: 61.9 seconds are reported as 61.
  AnalyticsLogger::logLocCompletionTime(loc->LocName(), static_cast<int>(Time::RealNow() - startedAt));
}

// Each return from a pause clears the flag, so one advertisement excuses one pause.
void LocPlayTimeTracker::appPaused(bool pauseState) {
  if (!pauseState) {
    isRewardedShown = false;
  } else if (!isRewardedShown) {
    shouldMeasureTime = false;
  }
}

}  // namespace game
