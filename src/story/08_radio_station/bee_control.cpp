/*
 * Waits for two events in either order: the handler that finds the other's flag already set starts
 * the bee's animation and sound together.
 */
#include "story/08_radio_station/bee_control.h"

namespace story::radio_station {

void BeeControl::Describe(Type<BeeControl>& type) {
  using Self = BeeControl;
  type.Required("_flowerIdle", &Self::_flowerIdle).Required("_beeFlying", &Self::_beeFlying);
  type.Required("_beeSound", &Self::_beeSound);
  type.Handler("WindowOpened", &Self::WindowOpened).Handler("FlowerGrown", &Self::FlowerGrown);
}
REGISTER_COMPONENT(BeeControl);

void BeeControl::WindowOpened() {
  _windowOpened = true;
  if (_flowerGrown) BeeFlies();
}

void BeeControl::FlowerGrown() {
  _flowerGrown = true;
  if (_windowOpened) {
    BeeFlies();
  } else {
    // The flower idles only if it grows while the window is still closed.
    _flowerIdle->PlayAnimation();
  }
}

void BeeControl::BeeFlies() {
  _beeFlying->PlayAnimation();
  _beeSound->PlayClip();
}

}  // namespace story::radio_station
