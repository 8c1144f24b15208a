#include "game/utils/utils.h"

#include "game/connectivity/connectivity.h"

namespace game {

std::string Utils::ConvertSecondsToHumanReadableTime(int secondsCount, bool showHours, bool showMinutes) {
  const std::chrono::hh_mm_ss time(std::chrono::seconds(std::max(secondsCount, 0)));
  const auto hours = time.hours().count(), minutes = time.minutes().count(), seconds = time.seconds().count();
  if (!showHours) return fmt::format("{:02}:{:02}", minutes, seconds);
  if (!showMinutes) return fmt::format("{:02}", seconds);
  return fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds);
}

std::string Utils::ConvertTimeSpanToHumanReadableTime(std::chrono::seconds timeSpan) {
  const auto days = std::chrono::duration_cast<std::chrono::days>(timeSpan);
  const std::string rest = ConvertSecondsToHumanReadableTime(static_cast<int>((timeSpan - days).count()), true, true);
  return days.count() > 0 ? fmt::format("{:02}:{}", days.count(), rest) : rest;
}

void Utils::PrintTimeDelta(double lastTime, std::string_view message) {
  Log::Info("TIME Elapsed__ {:.3f} -> {}", Time::UnixTime() - lastTime, message);
}

Routine Utils::CanLoadAddressable(std::string key, Callback<Availability> answer) {
  using Size = std::optional<int64_t>;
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
