/*
 * Opens a consent form that outlives scene changes and is destroyed by either answer; only
 * agreeing runs the action it was given.
 */
#include "platform/services/consent/ad_consent_form.h"

#include "engine/content/instantiate.h"
#include "engine/scene/world.h"

namespace platform {

using namespace engine;

void AdConsentForm::Describe(Type<AdConsentForm>& type) {
  type.Handler("Agree", &AdConsentForm::Agree).Handler("Refuse", &AdConsentForm::Refuse);
}
REGISTER_COMPONENT(AdConsentForm);

Ref<AdConsentForm> AdConsentForm::Open(const Template& source, Action onAgree) {
  const auto form = Instantiate(source)->Get<AdConsentForm>();
  World::KeepAcrossScenes(form->node);
  form->onAgree = std::move(onAgree);
  return form;
}

void AdConsentForm::Agree() {
  // Runs before the node is destroyed, so whoever waits for the form to vanish finds the agreement
  // already recorded.
  onAgree();
  node->Destroy();
}

}  // namespace platform
