#pragma once

#include "location/hints/hint_steps.h"

namespace story::robbery {

using namespace location;

/// A patch of dirt by the kerb, where the pole digs up a clover pin.
class CloverPinController : public Behaviour {
 public:
  static void Describe(Type<CloverPinController>& type);

  void OnPoleDrag();

  /// Once the dirt is turned over and the pin shows.
  Event<> OnDugUp;

 private:
  static constexpr float kFadeSeconds = 0.5f;

  void OnCreated() override;

  Ref<SpriteRenderer> dirtClosedSR, dirtOpenedSR, cloverPinSR;
  Ref<Node> dirtAnim;
  Ref<Node> poleAnim;
  SoundInfo poleSoundInfo;
};

}  // namespace story::robbery
