/*
 * Declares one object that serves as analytics, remote configuration and crash log at once.
 * Construct has to supply the journal before anything is logged, since the pointer starts out
 * null.
 */
#pragma once

#include "engine/services/analytics.h"
#include "platform/services/event_journal.h"
#include "platform/services/stand_in.h"

namespace platform {

/// Events and crash notes go to the journal, and the "server" is the settings under `analytics`.
class StandInAnalytics : public StandIn,
                         public engine::Analytics,
                         public engine::RemoteConfig,
                         public engine::CrashLog {
 public:
  StandInAnalytics() : StandIn("analytics") {}
  void Construct(EventJournal& eventJournal) { journal = &eventJournal; }

  void CheckDependencies(engine::Callback<engine::DependencyStatus> done) override;
  void LogEvent(const std::string& name, const engine::EventParameters& parameters) override;
  void SetConsent(const engine::AnalyticsConsent& consent) override;

  void SetDefaults(Values defaults, engine::Action done) override;
  void Fetch(double cacheSeconds, engine::Action done) override;
  FetchInfo LastFetch() const override { return lastFetch; }
  void Activate(engine::Action done) override;
  const Values& AllValues() const override { return inForce; }

  void Note(std::string_view line) override;

 private:
  void AskServer();

  EventJournal* journal = nullptr;
  // Holds back LogEvent only; consent and crash notes are written regardless.
  bool isAvailable = false;
  // Its time moves on a success only, while its status also records failures.
  FetchInfo lastFetch;
  // The last good answer, replaced as a whole by the next one. It has no effect until Activate.
  Values fetched;
  // Defaults overlaid with activated values.
  Values inForce;
};

}  // namespace platform
