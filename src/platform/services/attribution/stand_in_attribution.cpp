/*
 * Turns attribution calls into journal entries, and answers a start with an HTTP status.
 * Initialize and the setters only store what they are given, and Start reports it as it stands
 * then, so they have to come first. Journal entries go through Send, which writes nothing while
 * the service is set as unavailable.
 */
#include "platform/services/attribution/stand_in_attribution.h"

namespace platform {

using namespace engine;

namespace {

constexpr int kStatusOk = 200;
constexpr int kStatusUnauthorized = 401;
constexpr int kStatusUnavailable = 503;

// Keeps three cases apart in the journal: true, false, and null for a flag that was not set.
Json FlagOrNull(std::optional<bool> flag) { return flag ? Json(*flag) : Json(); }

}  // namespace

void StandInAttribution::Initialize(const std::string& developerKey, const std::string& storeAppId) {
  hasKey = !developerKey.empty();
  appId = storeAppId;
}

void StandInAttribution::Start() {
  Send("start", {{"app_id", appId},
                 {"customer_id", customerId},
                 {"subject_to_regulation", FlagOrNull(consent.isSubjectToRegulation)},
                 {"data_usage", FlagOrNull(consent.dataUsage)},
                 {"ads_personalization", FlagOrNull(consent.adsPersonalization)},
                 {"ad_storage", FlagOrNull(consent.adStorage)}});
  // Being unavailable outranks a missing key: when both hold, the answer is 503 and not 401.
  const int status = !Setting<bool>("available") ? kStatusUnavailable : hasKey ? kStatusOk : kStatusUnauthorized;
  // The status is settled now and delivered later, so a setting that changes in between does not
  // alter it.
  Later({this, [this, status] { OnRequestResponse.Invoke(status); }});
}

void StandInAttribution::LogAdRevenue(const AdRevenue& revenue, const Values& values) {
  Send("ad_revenue",
       {{"monetization_network", revenue.monetizationNetwork},
        {"mediation_network", revenue.mediationNetwork},
        {"currency", revenue.currency},
        {"revenue", revenue.revenue}},
       values);
}

void StandInAttribution::Note(std::string_view source, std::string_view line) {
  // Goes to the log and not to the journal, whether or not the service is available.
  Log::Info("Attribution: {}{}", source, line);
}

void StandInAttribution::Send(const std::string& name, Json::Object fields, const Values& values) {
  if (!Setting<bool>("available")) return;
  for (const auto& [key, value] : values) fields.push_back({key, value});
  journal->Write("attribution", name, std::move(fields));
}

}  // namespace platform
