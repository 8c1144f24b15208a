/*
 * Brings up the analytics service in steps and reads a cooldown length from the remote
 * configuration. `Start` awaits `Connect`, which sets `app` only if the dependencies are
 * available, then marks the start as ended and flushes the events held by `AnalyticsLogger`. The
 * remote configuration follows its own chain of callbacks, from defaults to fetch to activation,
 * which `Start` doesn't wait for.
 */
#include "game/analytics/analytics_control.h"

#include <charconv>

#include "game/analytics/analytics_logger.h"
#include "game/utils/utils.h"

namespace game {

void AnalyticsControl::Construct(Analytics& analytics, RemoteConfig& remoteConfig, CrashLog& crashLog) {
  _analytics = &analytics;
  _remoteConfig = &remoteConfig;
  _crashLog = &crashLog;
}

int AnalyticsControl::GetTimeForRewarded() const {
  if (!IsAnalyticsReady()) return 0;
  const RemoteConfig::Values& values = _remoteConfig->AllValues();
  const auto found = values.find(RC_REWARDED_TIME);
  if (found == values.end()) return 0;
  const std::string& text = found->second;
  // Stays 0 when the text doesn't begin with a number or the number doesn't fit; "90" and "90s"
  // both give 90. A cooldown of 0 ends as soon as it starts.
  int64_t seconds = 0;
  std::from_chars(text.data(), text.data() + text.size(), seconds);
  return static_cast<int>(seconds);
}

Routine AnalyticsControl::Start() {
  isInitialized = false;
  const double startTime = Time::UnixTime();
  Log::Info("Fire__: Start");
  try {
    co_await Connect();
  } catch (const std::exception& error) {
    // The start of the whole game waits for this one.
    Log::Error("Fire__: The analytics service could not be started: {}", error.what());
    // With `app` empty, `IsAnalyticsReady` stays false even after `isInitialized` becomes true.
    app = nullptr;
  }
  Log::Info("Fire__: InitAnalytics 333");
  Utils::PrintTimeDelta(startTime, "InitAnalytics");

  co_await Seconds(0.5);
  // Set before the flush, so that with a working service new events are sent directly instead of
  // joining the queue being emptied.
  isInitialized = true;
  Log::Info("Fire__: InitAnalytics 444");
  AnalyticsLogger::FlushPendingLog();
  Log::Info("Fire__: InitAnalytics 555");
}

Routine AnalyticsControl::Connect() {
  // Shared with the callback, which may answer after this routine is gone; empty means no answer
  // yet.
  const auto answer = std::make_shared<std::optional<DependencyStatus>>();
  _analytics->CheckDependencies({this, [answer](DependencyStatus status) { *answer = status; }});
  co_await Until([answer] { return answer->has_value(); });
  const DependencyStatus status = **answer;

  Log::Info("Fire__: Continue");
  const std::string report = "Fire__: DependencyStatus.Available: " + EnumName(status);
  Log::Info("{}", report);
  _crashLog->Note(report);
  if (status != DependencyStatus::Available) {
    co_return Log::Error("Fire__: The analytics service lacks what it depends on: {}", EnumName(status));
  }

  Log::Info("Fire__: InitAnalytics 111");
  // Must precede the defaults, whose callback calls `FetchRemoteConfig`, and that refuses to work
  // without `app`.
  app = _analytics;
  SetRemoteConfigDefaults();
  Log::Info("Fire__: InitAnalytics 222");
}

void AnalyticsControl::SetRemoteConfigDefaults() {
  Log::Info("FIRE__ SetRemoteConfigDefaults");
  Log::Info("Fire_ remoteConfig: {}", _remoteConfig ? "False" : "True");
  _remoteConfig->SetDefaults({{RC_REWARDED_TIME, "2"}, {RC_ONLY_PAID_CONSTANT, "0"}, {RC_COIN_HINT_SYSTEM, "0"}},
                             {this, [this] { FetchRemoteConfig({}); }});
}

void AnalyticsControl::FetchRemoteConfig(Action onFetchAndActivateSuccessful) {
  if (!app) return Log::Warning("Fire__: The analytics service must not be used before it is initialized");
  Log::Info("Fire__ FetchRemoteConfig");
  _remoteConfig->Fetch(
      0, {this, [this, done = std::move(onFetchAndActivateSuccessful)] { ActivateRetrievedRemoteConfigValues(done); }});
}

void AnalyticsControl::ActivateRetrievedRemoteConfigValues(Action onFetchAndActivateSuccessful) {
  const RemoteConfig::FetchInfo info = _remoteConfig->LastFetch();
  Log::Info("Fire__ info.LastFetchStatus: {}", EnumName(info.status));
  if (info.status != FetchStatus::Success) return;

  // May run after this method has returned, so it holds copies of the fetch info and of the
  // caller's action.
  const auto announce = [this, info, onFetchAndActivateSuccessful] {
    Log::Info("Remote data loaded and ready (last fetch time {:.0f}).", info.time);
    onFetchAndActivateSuccessful();
    Log::Info("Fire__ count values: {}", _remoteConfig->AllValues().size());
    for (const auto& [key, value] : _remoteConfig->AllValues()) Log::Info("FIRE__ k/v: {} -> {}", key, value);
  };
  _remoteConfig->Activate({this, announce});
}

}  // namespace game
