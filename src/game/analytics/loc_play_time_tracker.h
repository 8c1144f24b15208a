#pragma once

#include "game/game_base.h"
#include "location/location.h"

namespace game {

/// Times the first play of a location from its own making, and reports that at the location's end.
class LocPlayTimeTracker : public Object {
 public:
  void locFinishedEvent(Ref<location::Location> loc, bool isClueFound);
  /// Nothing calls these two: a first play is timed whole, pauses and advertisements included. They would let a pause
  /// cancel the report, unless a rewarded advertisement caused it.
  void appPaused(bool pauseState);
  void rewardedShowEvent() { isRewardedShown = true; }

  bool shouldMeasureTime = true;
  bool isRewardedShown = false;

 private:
  double startedAt = Time::RealNow();
};

}  // namespace game
