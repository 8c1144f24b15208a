/*
 * Decides whether ads may be requested, from the stored answer if there is one and otherwise from
 * the settings. ShowFormIfRequired goes on to ShowPrivacyOptionsForm only when the status is
 * Required; that starts Ask, which opens the form or takes a ready answer from the settings, and
 * stores the result.
 */
#include "platform/services/consent/stand_in_ad_consent.h"

#include "engine/content/assets.h"
#include "engine/save/prefs.h"
#include "platform/services/consent/ad_consent_form.h"

namespace platform {

using namespace engine;

namespace {

enum class FormAnswer { Ask, Agree, Refuse, Fail };
ENUM_NAMES(FormAnswer, Ask, Agree, Refuse, Fail)

}  // namespace

StandInAdConsent::StandInAdConsent() : StandIn("consent") {
  // A misspelt one is reported now, and does not leave the start waiting for an answer.
  Setting<ConsentStatus>("status");
  Setting<FormAnswer>("form");
}

ConsentStatus StandInAdConsent::Status() const {
  return Prefs::HasKey(kAnswerKey) ? ConsentStatus::Obtained : Setting<ConsentStatus>("status");
}

bool StandInAdConsent::CanRequestAds() const {
  // Without an obtained consent, ads are allowed only where none is required.
  if (Status() != ConsentStatus::Obtained) return Status() == ConsentStatus::NotRequired;
  // The fallback serves a status that is set to Obtained with nothing stored: consent then counts
  // as given unless the form is set to Refuse.
  return Prefs::GetInt(kAnswerKey, Setting<FormAnswer>("form") != FormAnswer::Refuse) == 1;
}

void StandInAdConsent::Update(Done done) {
  std::optional<ConsentError> error;
  if (!Setting<bool>("updates")) error = ConsentError{2, "the consent server cannot be reached"};
  Later({this, [done, error] { done(error); }});
}

void StandInAdConsent::ShowFormIfRequired(Done done) {
  if (Status() == ConsentStatus::Required) return ShowPrivacyOptionsForm(std::move(done));
  Later({this, [done] { done(std::nullopt); }});
}

void StandInAdConsent::ShowPrivacyOptionsForm(Done done) {
  if (asking.IsRunning()) return Later({this, [done] { done(ConsentError{4, "the consent form is already open"}); }});
  asking = StartRoutine(Ask(std::move(done)));
}

Routine StandInAdConsent::Ask(Done done) {
  // Requested before the delay, so the template may already be there when the form needs it.
  const AssetLoad load = Assets::Load(AdConsentForm::kKey);
  co_await Delay();
  const auto answer = Setting<FormAnswer>("form");
  // Leaves before anything is stored, so the status stays as it was and the player can be asked
  // again.
  if (answer == FormAnswer::Fail) co_return done(ConsentError{3, "the consent form could not be loaded"});

  // Serves as the form's agree action. A form that goes away without raising it counts as a
  // refusal.
  const Signal agreed;
  if (answer == FormAnswer::Ask) {
    if (!load.IsDone()) co_await load;
    if (!load.Error().empty()) co_return done(ConsentError{3, "the consent form could not be loaded"});
    const auto form = AdConsentForm::Open(load.Result(), agreed);
    co_await While([form] { return bool(form); });
  }
  // Stored before `done` runs, so the callback already sees the new status.
  Prefs::SetInt(kAnswerKey, answer == FormAnswer::Agree || agreed.IsRaised());
  done(std::nullopt);
}

}  // namespace platform
