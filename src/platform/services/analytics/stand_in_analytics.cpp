/*
 * Simulates analytics, remote configuration and a crash log. Events, consent and notes are written
 * to the journal, while remote values move in stages: Fetch has AskServer parse them from the
 * settings into `fetched`, and Activate copies them into `inForce`, which is what AllValues
 * returns. LogEvent drops events until CheckDependencies has found the service available.
 */
#include "platform/services/analytics/stand_in_analytics.h"

namespace platform {

using namespace engine;

namespace {

enum class StartOutcome { Available, Unavailable, Throw };
ENUM_NAMES(StartOutcome, Available, Unavailable, Throw)

}  // namespace

void StandInAnalytics::CheckDependencies(Callback<DependencyStatus> done) {
  const auto outcome = Setting<StartOutcome>("start");
  // This outcome throws from the call itself, before anything is scheduled, so `done` does not
  // run.
  Require(outcome != StartOutcome::Throw, "The analytics service broke down while starting");
  Later({this, [this, outcome, done] {
           isAvailable = outcome == StartOutcome::Available;
           done(isAvailable ? DependencyStatus::Available : DependencyStatus::Unavailable);
         }});
}

void StandInAnalytics::LogEvent(const std::string& name, const EventParameters& parameters) {
  if (!isAvailable) return;
  Json::Object values;
  for (const EventParameter& parameter : parameters) {
    values.push_back({parameter.name, std::visit([](const auto& value) { return Json(value); }, parameter.value)});
  }
  journal->Write("analytics", name, std::move(values));
}

void StandInAnalytics::SetConsent(const AnalyticsConsent& consent) {
  journal->Write("analytics_consent", "set",
                 {{"analytics_storage", consent.analyticsStorage},
                  {"ad_storage", consent.adStorage},
                  {"ad_user_data", consent.adUserData},
                  {"ad_personalization", consent.adPersonalization}});
}

void StandInAnalytics::SetDefaults(Values defaults, Action done) {
  // Merging adds only the keys that are absent, so a default does not replace a value that was
  // activated earlier.
  inForce.merge(defaults);
  Later(std::move(done));
}

void StandInAnalytics::Fetch(double cacheSeconds, Action done) {
  // With a cache time of 3600, a success at 1000 stays fresh until 4600. After a failure the next
  // call asks again, whatever the cache time.
  const bool isFresh = lastFetch.status == FetchStatus::Success && Time::UnixTime() < lastFetch.time + cacheSeconds;
  if (!isFresh) Later({this, &StandInAnalytics::AskServer});
  // Runs for a fresh cache and for a failed fetch alike, and carries no result; LastFetch tells
  // how it went.
  Later(std::move(done));
}

void StandInAnalytics::Activate(Action done) {
  // Overwrites key by key, so a key that the latest answer lacks keeps its earlier value.
  for (const auto& [key, value] : fetched) inForce[key] = value;
  Later(std::move(done));
}

void StandInAnalytics::Note(std::string_view line) {
  journal->Write("crash_log", "note", {{"text", std::string(line)}});
}

void StandInAnalytics::AskServer() {
  // Set first, so that leaving before the end counts as a failure, with `fetched` and the time of
  // the last success untouched.
  lastFetch.status = FetchStatus::Failure;
  if (!Setting<bool>("fetches")) return;
  Values answer;
  for (const Data& entry : Settings::At("analytics.remote_values").Items()) {
    const std::string& text = entry.Text();
    const size_t equals = text.find('=');
    if (equals == std::string::npos) entry.Fail("a remote value is written as \"KEY=value\"");
    // Splits at the first equals sign, so "a=b=c" gives the key "a" and the value "b=c". Of
    // repeated keys, the last one counts.
    answer[text.substr(0, equals)] = text.substr(equals + 1);
  }
  fetched = std::move(answer);
  lastFetch = {FetchStatus::Success, Time::UnixTime()};
}

}  // namespace platform
