/*
 * Configures and starts the attribution service. Construct settles the two keys, and Initialize
 * then passes on the keys, the customer identifier and the player's consent before it calls Start.
 * The identifier is kept in Prefs, so later runs report the same one.
 */
#include "game/startup/attribution_initializer.h"

namespace game {
namespace {

// Joins 122 random bits to six fixed ones. The third group always begins with 4, and since low >>
// 50 leaves 14 bits, the fourth lies between 8000 and bfff.
std::string NewUniqueId() {
  const uint64_t high = Random::Next();
  const uint64_t low = Random::Next();
  // The fixed bits mark it as a random identifier.
  return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xffff, high & 0xfff,
                     0x8000 | (low >> 50), low & 0xffff'ffff'ffff);
}

}  // namespace

void AttributionInitializer::Describe(Type<AttributionInitializer>& type) {
  type.Inject(&AttributionInitializer::Construct);
  type.Field("devKey", &AttributionInitializer::devKey).Field("appleAppId", &AttributionInitializer::appleAppId);
}
REGISTER_COMPONENT(AttributionInitializer);

void AttributionInitializer::Construct(Attribution& attribution) {
  _attribution = &attribution;
  // A value set in the scene wins; the settings are read only for a field left empty.
  if (devKey.empty()) devKey = Settings::Read<std::string>("attribution.developer_key");
  if (appleAppId.empty()) appleAppId = Settings::Read<std::string>("attribution.store_app_id");
}

void AttributionInitializer::Initialize(ConsentStatus consentStatus, bool hasConsent) {
  // One handler serves the whole run, however often the start scene is loaded.
  if (!_attribution->OnRequestResponse.HasListeners()) {
    _attribution->OnRequestResponse.Add(this, [this](int statusCode) {
      _attribution->Note("OnRequestResponse", fmt::format(" status code {}", statusCode));
    });
  }
  _attribution->Initialize(devKey, appleAppId);
  _attribution->SetCustomerUserId(GetCustomerId());
  // Consent has to be in place before Start, so that the service does not begin without it.
  SetConsent(consentStatus, hasConsent);
  _attribution->Start();
}

void AttributionInitializer::SetConsent(ConsentStatus consentStatus, bool hasConsent) {
  if (consentStatus == ConsentStatus::NotRequired) {
    _attribution->SetConsent({.adsPersonalization = true, .adStorage = true});
  } else {
    // A refusal thus still reports that regulation applies, with all three uses off. Where consent
    // is not required, hasConsent is ignored.
    _attribution->SetConsent({.isSubjectToRegulation = true,
                              .dataUsage = hasConsent,
                              .adsPersonalization = hasConsent,
                              .adStorage = hasConsent});
  }
}

std::string AttributionInitializer::GetCustomerId() {
  if (Prefs::GetString(CUSTOMER_ID_KEY).empty()) Prefs::SetString(CUSTOMER_ID_KEY, "User_" + NewUniqueId());
  return Prefs::GetString(CUSTOMER_ID_KEY);
}

}  // namespace game
