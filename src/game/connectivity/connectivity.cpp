#include "game/connectivity/connectivity.h"

#include "engine/net/http_get.h"

namespace game {

Routine CheckInternetConnectionAsync(Signal online) {
  const auto urls = Settings::Read<std::vector<std::string>>("probe_urls");
  for (const std::string& url : urls) {
    const std::string error = co_await HttpGet(url);
    if (error.empty()) {
      online.Raise();
      co_return;
    }
    Log::Info("Web request error: {}", error);
  }
}

Routine InternetConnectivityManager::Poll() {
  while (true) {
    const Signal online;
    co_await CheckInternetConnectionAsync(online);
    if (online.IsRaised() != isConnected) {
      isConnected = !isConnected;
      OnConnectedToInternet.Invoke(isConnected);
    }
    co_await Seconds(waitInterval / 1000.0);
  }
}

}  // namespace game
