#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/event.h"

namespace engine {

/// What is unset does not apply to this player.
struct AttributionConsent {
  std::optional<bool> isSubjectToRegulation;
  std::optional<bool> dataUsage;
  std::optional<bool> adsPersonalization;
  std::optional<bool> adStorage;

  bool operator==(const AttributionConsent&) const = default;
};

struct AdRevenue {
  std::string monetizationNetwork;
  std::string mediationNetwork;
  std::string currency;
  double revenue = 0;
};

/// Tells the publisher which campaign a player came from and what it earned. It lasts as long as the application.
class Attribution {
 public:
  using Values = std::vector<std::pair<std::string, std::string>>;

  virtual ~Attribution() = default;

  virtual void Initialize(const std::string& developerKey, const std::string& storeAppId) = 0;
  virtual void SetCustomerUserId(const std::string& id) = 0;
  virtual void SetConsent(const AttributionConsent& consent) = 0;
  virtual void Start() = 0;

  virtual void SendEvent(const std::string& name, const Values& values) = 0;
  virtual void LogAdRevenue(const AdRevenue& revenue, const Values& values) = 0;
  /// The service's own log.
  virtual void Note(std::string_view source, std::string_view line) = 0;

  /// The status code with which the server answered `Start`.
  Event<int> OnRequestResponse;
};

}  // namespace engine
