#pragma once

#include "game/game_base.h"

namespace game {

/// Probes for as long as it lives. It starts out as offline, so the first answer is a change.
class InternetConnectivityManager : public Object {
 public:
  InternetConnectivityManager() { StartRoutine(Poll()); }

  /// Raised when the state changes: true for online.
  Event<bool> OnConnectedToInternet;

 private:
  Routine Poll();

  /// Milliseconds from the end of one probe to the start of the next.
  int waitInterval = 6000;
  bool isConnected = false;
};

}  // namespace game
