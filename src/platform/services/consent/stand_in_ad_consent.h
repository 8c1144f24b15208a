#pragma once

#include "engine/services/ad_consent.h"
#include "platform/services/stand_in.h"

namespace platform {

/// Asks with a real form, and keeps the answer in the preferences. The settings under `consent` say whether the player
/// has to be asked, and what fails.
class StandInAdConsent : public StandIn, public engine::AdConsent {
 public:
  /// 1 is agreed and 0 refused; it is absent until the player has answered.
  static constexpr const char* kAnswerKey = "ad_consent_answer";

  StandInAdConsent();

  engine::ConsentStatus Status() const override;
  bool CanRequestAds() const override;
  void Update(Done done) override;
  void ShowFormIfRequired(Done done) override;
  void ShowPrivacyOptionsForm(Done done) override;

 private:
  engine::Routine Ask(Done done);

  engine::RoutineHandle asking;
};

}  // namespace platform
