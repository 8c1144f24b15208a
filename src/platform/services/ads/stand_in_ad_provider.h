/*
 * Declares a provider of advertisements that remembers two things between calls: whether its
 * adapter is ready, and whether a card is open.
 */
#pragma once

#include "engine/services/advertising.h"
#include "platform/services/stand_in.h"

namespace platform {

/// Serves the house advertisement. The settings under `ads` say how it answers.
class StandInAdProvider : public StandIn, public engine::AdProvider {
 public:
  StandInAdProvider() : StandIn("ads") {}

  void Initialize(engine::Callback<const std::vector<engine::AdapterStatus>&> done) override;
  void Load(const engine::AdRequest& request, engine::Callback<std::shared_ptr<engine::Ad>> loaded,
            engine::Callback<const engine::AdError&> failed) override;
  std::string MediationNetwork() const override { return "house"; }

 private:
  class LoadedAd;

  engine::Routine Present(std::shared_ptr<LoadedAd> ad);

  // Set by the delayed part of Initialize; while it is false, Load fails with error 1.
  bool isAdapterReady = false;
  // Shared by all ads of this provider, so that one card is open at a time.
  bool isPresenting = false;
};

}  // namespace platform
