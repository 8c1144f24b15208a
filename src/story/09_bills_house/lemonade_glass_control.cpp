/*
 * Two scene handlers, for the bottle and for the glass, can come in either order; whichever
 * completes the pair pours.
 */
#include "story/09_bills_house/lemonade_glass_control.h"

namespace story::bills_house {

void LemonadeGlassControl::Describe(Type<LemonadeGlassControl>& type) {
  using Self = LemonadeGlassControl;
  type.Required("_glass", &Self::_glass).Field("OnGlassAndBottlePlaced", &Self::OnGlassAndBottlePlaced);
  type.Handler("BottleOpened", &Self::BottleOpened).Handler("GlassPlaced", &Self::GlassPlaced);
  type.Bool("IsPoured", &Self::IsPoured);
}
REGISTER_COMPONENT(LemonadeGlassControl);

void LemonadeGlassControl::BottleOpened() {
  _bottleOpened = true;
  if (_glass->IsPlaced()) Pour();
}

void LemonadeGlassControl::GlassPlaced() {
  if (_bottleOpened) Pour();
}

void LemonadeGlassControl::Pour() {
  // The flag is set before the event goes out, so repeated calls pour nothing more.
  if (std::exchange(isPoured, true)) return;
  OnGlassAndBottlePlaced.Invoke();
}

}  // namespace story::bills_house
