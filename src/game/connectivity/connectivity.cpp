/*
 * Runs one endless coroutine that probes, compares the answer with the last one and waits, so two
 * probes never overlap.
 */
#include "game/connectivity/connectivity.h"

#include "game/utils/utils.h"

namespace game {

Routine InternetConnectivityManager::Poll() {
  while (true) {
    // New in each pass, since a signal raised by an earlier probe would still read as online.
    const Signal online;
    co_await Utils::CheckInternetConnectionAsync(online);
    if (online.IsRaised() != isConnected) {
      isConnected = !isConnected;
      OnConnectedToInternet.Invoke(isConnected);
    }
    // Dividing by a double keeps fractions: 6000 gives 6 seconds, and 1500 would give 1.5.
    co_await Seconds(waitInterval / 1000.0);
  }
}

}  // namespace game
