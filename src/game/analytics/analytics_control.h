#pragma once

#include "engine/services/analytics.h"
#include "game/game_base.h"

namespace game {

/// Starts the analytics service, and answers for its remote configuration.
class AnalyticsControl : public Object {
 public:
  static constexpr const char* RC_REWARDED_TIME = "REWARDED_AD_DELAY";
  static constexpr const char* RC_ONLY_PAID_CONSTANT = "ONLY_PAID_CONTENT";
  static constexpr const char* RC_COIN_HINT_SYSTEM = "COIN_HINT_SYSTEM";

  void Construct(Analytics& analytics, RemoteConfig& remoteConfig, CrashLog& crashLog);

  /// Runs by itself, and may be awaited. It always ends with `IsInitialized`.
  RoutineHandle InitAnalytics() { return StartRoutine(Start()); }
  /// The start has ended, whether it succeeded or not.
  bool IsInitialized() const { return isInitialized; }
  void SetInitialized(bool initialized) { isInitialized = initialized; }
  bool IsAnalyticsReady() const { return app && isInitialized; }

  /// The seconds between two rewarded advertisements; 0 unless the service is ready.
  int GetTimeForRewarded() const;
  bool IsAppFree() const { return true; }

 private:
  Routine Start();
  Routine Connect();
  void SetRemoteConfigDefaults();
  void FetchRemoteConfig(Action onFetchAndActivateSuccessful);
  void ActivateRetrievedRemoteConfigValues(Action onFetchAndActivateSuccessful);

  Analytics* _analytics = nullptr;
  RemoteConfig* _remoteConfig = nullptr;
  CrashLog* _crashLog = nullptr;
  /// The service, once it is known to work.
  Analytics* app = nullptr;
  bool isInitialized = false;
};

}  // namespace game
