#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/enum_names.h"
#include "engine/base/event.h"

namespace engine {

enum class AdFormat { Interstitial, Rewarded };

enum class AdapterState { NotReady, Ready };
ENUM_NAMES(AdapterState, NotReady, Ready)

/// An adapter is the provider's link to one network that has advertisements to give.
struct AdapterStatus {
  std::string name;
  AdapterState state = AdapterState::NotReady;
};

struct AdRequest {
  AdFormat format = AdFormat::Interstitial;
  std::string unit;
  std::map<std::string, std::string> extras;
};

struct AdError {
  int code = 0;
  std::string message;
  /// The adapter that failed. May be empty.
  std::string adapter;
};

/// What one showing paid.
struct AdValue {
  /// Millionths of the currency's unit.
  int64_t micros = 0;
  std::string currencyCode;
  std::string precision;
};

/// A loaded advertisement, good for one showing. Letting go of it gives it back; a showing under way still ends as
/// usual.
class Ad {
 public:
  virtual ~Ad() = default;

  virtual bool CanShow() const = 0;
  /// Ends with either `OnClosed` or `OnFailedToShow`.
  virtual void Show() = 0;
  /// For the log.
  virtual std::string ResponseInfo() const = 0;

  /// A rewarded one has been watched to its end.
  Event<> OnRewardEarned;
  Event<> OnClosed;
  Event<const AdError&> OnFailedToShow;
  Event<const AdValue&> OnPaid;
};

/// It lasts as long as the application, and answers on the main thread, in a later frame.
class AdProvider {
 public:
  virtual ~AdProvider() = default;

  /// May be called again, to retry the adapters that were not ready.
  virtual void Initialize(Callback<const std::vector<AdapterStatus>&> done) = 0;
  /// Exactly one of the two is called.
  virtual void Load(const AdRequest& request, Callback<std::shared_ptr<Ad>> loaded,
                    Callback<const AdError&> failed) = 0;
  /// The name under which the attribution service knows this provider.
  virtual std::string MediationNetwork() const = 0;
};

}  // namespace engine
