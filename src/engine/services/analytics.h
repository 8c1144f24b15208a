#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/enum_names.h"

// The three faces of the analytics service. They last as long as the application, and answer on the main thread, in a
// later frame.

namespace engine {

struct EventParameter {
  std::string name;
  std::variant<std::string, int64_t> value;
};
using EventParameters = std::vector<EventParameter>;

enum class DependencyStatus { Available, Unavailable };
ENUM_NAMES(DependencyStatus, Available, Unavailable)

/// True is granted.
struct AnalyticsConsent {
  bool analyticsStorage = false;
  bool adStorage = false;
  bool adUserData = false;
  bool adPersonalization = false;

  bool operator==(const AnalyticsConsent&) const = default;
};

class Analytics {
 public:
  virtual ~Analytics() = default;

  /// Checks, and mends where it can, what the service needs of the device. Events may be logged once it is available.
  virtual void CheckDependencies(Callback<DependencyStatus> done) = 0;
  virtual void LogEvent(const std::string& name, const EventParameters& parameters) = 0;
  /// At any time, whether or not the service is available.
  virtual void SetConsent(const AnalyticsConsent& consent) = 0;
};

enum class FetchStatus { Pending, Success, Failure };
ENUM_NAMES(FetchStatus, Pending, Success, Failure)

class RemoteConfig {
 public:
  using Values = std::map<std::string, std::string>;

  struct FetchInfo {
    FetchStatus status = FetchStatus::Pending;
    /// Of the last success, in seconds since 1970.
    double time = 0;
  };

  virtual ~RemoteConfig() = default;

  virtual void SetDefaults(Values defaults, Action done) = 0;
  /// Asks the server, unless it was asked less than `cacheSeconds` ago. `done` runs whatever the outcome.
  virtual void Fetch(double cacheSeconds, Action done) = 0;
  virtual FetchInfo LastFetch() const = 0;
  /// Lays what was fetched over the defaults.
  virtual void Activate(Action done) = 0;
  /// Those in force.
  virtual const Values& AllValues() const = 0;
};

/// Lines that go along with the report of a crash. Usable at any time.
class CrashLog {
 public:
  virtual ~CrashLog() = default;
  virtual void Note(std::string_view line) = 0;
};

}  // namespace engine
