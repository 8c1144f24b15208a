#pragma once

#include "engine/services/ad_consent.h"
#include "engine/services/attribution.h"
#include "game/game_base.h"

namespace game {

/// Starts the attribution service. Its object outlives the start scene, so give it one of its own.
class AttributionInitializer : public Behaviour {
 public:
  static constexpr const char* CUSTOMER_ID_KEY = "attribution_customer_id";

  static void Describe(Type<AttributionInitializer>& type);
  void Construct(Attribution& attribution);

  void Initialize(ConsentStatus consentStatus, bool hasConsent);
  void SetConsent(ConsentStatus consentStatus, bool hasConsent);
  /// Made when it is first asked for, and the same ever after.
  static std::string GetCustomerId();

  /// From the settings, unless the scene gives them.
  std::string devKey;
  std::string appleAppId;

 private:
  void OnFirstFrame() override { World::KeepAcrossScenes(node); }

  Attribution* _attribution = nullptr;
};

}  // namespace game
