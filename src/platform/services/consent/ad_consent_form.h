#pragma once

#include "engine/binding/type.h"

namespace platform {

/// Asks whether the player's data may be used, with a refusal as easy as a yes.
class AdConsentForm : public engine::Component {
 public:
  static void Describe(engine::Type<AdConsentForm>& type);

  /// Over everything. It destroys itself when the player has answered.
  static engine::Ref<AdConsentForm> Open(engine::Action onAgree);

 private:
  void Agree();
  void Refuse() { node->Destroy(); }

  engine::Action onAgree;
};

}  // namespace platform
