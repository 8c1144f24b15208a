#pragma once

#include "engine/binding/type.h"
#include "engine/content/instantiate.h"

namespace platform {

/// Asks whether the player's data may be used, with a refusal as easy as a yes.
class AdConsentForm : public engine::Component {
 public:
  static void Describe(engine::Type<AdConsentForm>& type);

  /// The template's name.
  static constexpr const char* kKey = "AdConsentForm";

  /// Over everything, from the loaded template. It destroys itself when the player has answered.
  static engine::Ref<AdConsentForm> Open(const engine::Template& form, engine::Action onAgree);

 private:
  void Agree();
  void Refuse() { node->Destroy(); }

  engine::Action onAgree;
};

}  // namespace platform
