#pragma once

#include "game/ads/ads_manager.h"
#include "game/analytics/analytics_control.h"
#include "game/analytics/analytics_logger.h"
#include "game/startup/main_thread_dispatcher.h"
#include "platform/services/event_journal.h"
#include "platform/services/services.h"
#include "support/stage.h"

namespace test {

using namespace game;
using Lines = std::vector<std::string>;

/// Analytics and advertising over the stand-in services, with nothing started.
class ServicesStage : public Stage {
 public:
  ServicesStage() { Boot(); }

  template <class T>
  static T& Service() {
    return World::AppServices().Resolve<T>();
  }

  void Restart(const std::string& settings = {}) {
    machine.settings = settings;
    Stage::Restart();
    Boot();
  }

  /// Up to the remote values being in force.
  void StartAnalytics() {
    Service<AnalyticsControl>().InitAnalytics();
    Wait(1);
  }

  /// What that service has been told since it was last asked: each event's name, then its values.
  Lines TakeEvents(const std::string& service) { return std::exchange(events[service], {}); }

 private:
  void Boot() {
    events.clear();
    Container& app = World::AppServices();
    platform::BindServices(app);
    app.Bind<MainThreadDispatcher>().As<Tickable>().Eager();
    app.Bind<AnalyticsControl>();
    app.Bind<AnalyticsLogger>().Eager();
    app.Bind<InternetConnectivityManager>();
    app.Bind<AdsManager>();
    app.Start();
    Service<platform::EventJournal>().OnWritten.Add(this, [this](const Json& entry) {
      const std::string values = entry["values"].Members().empty() ? "" : " " + entry["values"].Dump();
      events[entry["service"].AsString()].push_back(entry["event"].AsString() + values);
    });
  }

  std::map<std::string, Lines> events;
};

}  // namespace test
