#include "platform/services/services.h"

#include "platform/services/ads/stand_in_ad_provider.h"
#include "platform/services/analytics/stand_in_analytics.h"
#include "platform/services/attribution/stand_in_attribution.h"
#include "platform/services/consent/stand_in_ad_consent.h"
#include "platform/services/store/stand_in_store.h"

namespace platform {

using namespace engine;

void BindServices(Container& services, const std::filesystem::path& logFolder) {
  // The lambda holds its own copy of the path, for it may run after the caller's is gone.
  services.Bind<EventJournal>([logFolder](Container&) { return std::make_unique<EventJournal>(logFolder); });
  services.Bind<StandInStore>().As<Store>();
  services.Bind<StandInAdProvider>().As<AdProvider>();
  services.Bind<StandInAdConsent>().As<AdConsent>();
  // One class answers for three interfaces here.
  services.Bind<StandInAnalytics>().As<Analytics>().As<RemoteConfig>().As<CrashLog>();
  services.Bind<StandInAttribution>().As<Attribution>();
}

}  // namespace platform
