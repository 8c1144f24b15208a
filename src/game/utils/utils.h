#pragma once

#include "game/game_base.h"

namespace game {

struct Utils {
  enum class Availability { Loadable, Offline, Unknown };

  /// "01:05:07". Without hours "05:07", whatever `showMinutes` says; with hours but without minutes "07".
  static std::string ConvertSecondsToHumanReadableTime(int secondsCount, bool showHours, bool showMinutes);
  /// "01:05:07", or with days "02:00:00:09".
  static std::string ConvertTimeSpanToHumanReadableTime(int64_t seconds);
  /// Logs the seconds since `lastTime`, which is a reading of `Time::UnixTime`.
  static void PrintTimeDelta(double lastTime, std::string_view message);

  /// Asks the sites of `probe_urls` in turn, and raises `online` at the first that answers:
  ///
  ///     const Signal online;
  ///     co_await Utils::CheckInternetConnectionAsync(online);
  ///     if (online.IsRaised()) ...
  static Routine CheckInternetConnectionAsync(Signal online);
  /// Whether an asset is on the device or can be fetched; `Unknown` when its size cannot be found out. Only an asset
  /// that has to be downloaded costs a look at the network.
  static Routine CanLoadAddressable(std::string key, Callback<Availability> answer);
};

}  // namespace game
