/*
 * Formats times and finds out whether assets can be loaded. CanLoadAddressable asks for the
 * download size first and calls CheckInternetConnectionAsync only when there is something to
 * fetch.
 */
#include "game/utils/utils.h"

#include "engine/net/http_get.h"

namespace game {

std::string Utils::ConvertSecondsToHumanReadableTime(int secondsCount, bool showHours, bool showMinutes) {
  const int total = std::max(secondsCount, 0);
  const int hours = total / 3600, minutes = total / 60 % 60, seconds = total % 60;
  // Minutes are already taken modulo 60, so whole hours are lost here: 3907 seconds give "05:07".
  if (!showHours) return fmt::format("{:02}:{:02}", minutes, seconds);
  if (!showMinutes) return fmt::format("{:02}", seconds);
  return fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds);
}

std::string Utils::ConvertTimeSpanToHumanReadableTime(int64_t seconds) {
  constexpr int kDay = 24 * 3600;
  const int64_t days = seconds / kDay;
  // The remainder stays below 86400 and so fits an int; a negative span has a remainder of zero or
  // less and comes out as "00:00:00".
  const std::string rest = ConvertSecondsToHumanReadableTime(static_cast<int>(seconds % kDay), true, true);
  return days > 0 ? fmt::format("{:02}:{}", days, rest) : rest;
}

void Utils::PrintTimeDelta(double lastTime, std::string_view message) {
  Log::Info("TIME Elapsed__ {:.3f} -> {}", Time::UnixTime() - lastTime, message);
}

Routine Utils::CheckInternetConnectionAsync(Signal online) {
  const auto urls = Settings::Read<std::vector<std::string>>("probe_urls");
  // When no site answers, the routine ends without raising the signal, and that is how a caller
  // learns of it.
  for (const std::string& url : urls) {
    const std::string error = co_await HttpGet(url);
    if (error.empty()) {
      online.Raise();
      co_return;
    }
    Log::Info("Web request error: {}", error);
  }
}

Routine Utils::CanLoadAddressable(std::string key, Callback<Availability> answer) {
  using Size = std::optional<int64_t>;
  // Shared with the callback, so the value outlives whichever of the two ends first.
  const auto size = std::make_shared<Size>();
  const Signal answered;
  Assets::DownloadSize(key, Callback<Size>::Unowned([size, answered](Size bytes) {
                         *size = bytes;
                         answered.Raise();
                       }));
  co_await answered;

  if (!*size) {
    answer(Availability::Unknown);
  } else if (**size <= 0) {
    answer(Availability::Loadable);
  } else {
    const Signal online;
    co_await CheckInternetConnectionAsync(online);
    answer(online.IsRaised() ? Availability::Loadable : Availability::Offline);
  }
}

}  // namespace game
