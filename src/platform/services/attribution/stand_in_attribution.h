/*
 * Declares an attribution service that holds the app, customer and consent details until Start
 * sends them. Construct has to supply the journal before Start or any event, because the pointer
 * starts out null and Send writes through it.
 */
#pragma once

#include "engine/services/attribution.h"
#include "platform/services/event_journal.h"
#include "platform/services/stand_in.h"

namespace platform {

/// Writes what it is told, except the developer key, to the journal. The settings under `attribution` say how it
/// answers.
class StandInAttribution : public StandIn, public engine::Attribution {
 public:
  StandInAttribution() : StandIn("attribution") {}
  void Construct(EventJournal& eventJournal) { journal = &eventJournal; }

  void Initialize(const std::string& developerKey, const std::string& storeAppId) override;
  // Only stored, as consent is: a change made after Start reaches the journal with the next Start.
  void SetCustomerUserId(const std::string& id) override { customerId = id; }
  void SetConsent(const engine::AttributionConsent& newConsent) override { consent = newConsent; }
  void Start() override;

  void SendEvent(const std::string& name, const Values& values) override { Send(name, {}, values); }
  void LogAdRevenue(const engine::AdRevenue& revenue, const Values& values) override;
  void Note(std::string_view source, std::string_view line) override;

 private:
  void Send(const std::string& name, engine::Json::Object fields, const Values& values = {});

  EventJournal* journal = nullptr;
  // Chooses between 200 and 401 in the response to Start. It takes the place of the key itself,
  // which is not kept.
  bool hasKey = false;
  std::string appId;
  std::string customerId;
  engine::AttributionConsent consent;
};

}  // namespace platform
