/*
 * Adds to the common location a skip routine that plays the safe's key lights in list order, with
 * interaction off from its first step until the last light is out.
 */
#include "story/06_forensic/loc_forensic.h"

namespace story::forensic {
namespace {

constexpr float kLitAlpha = 0.55f;

}  // namespace

void LocForensic::Describe(Type<LocForensic>& type) {
  using Self = LocForensic;
  type.Base<Location>().Required("btnsClickLights", &Self::btnsClickLights);
  type.Field("clickSafeDelay", &Self::clickSafeDelay).Field("OnSafeSkipped", &Self::OnSafeSkipped);
  type.Handler("SkipSafeClick", &Self::SkipSafeClick);
}
REGISTER_COMPONENT(LocForensic);

void LocForensic::Init() {
  Location::Init();
  for (const auto& light : btnsClickLights) light->SetActive(false);
}

Routine LocForensic::SkipSafeClick() {
  EnableInteraction(false);
  // Each light takes three delays, for fading, for staying dark and for the wait between: no, the
  // count is one fade and one dark pause, after this single lead-in.
  co_await Seconds(clickSafeDelay);
  for (const auto& light : btnsClickLights) {
    light->SetActive(true);
    if (const auto sprite = light->Get<SpriteRenderer>()) {
      co_await tween::Fade(sprite, kLitAlpha, clickSafeDelay);
    } else {
      // A light without a sprite stays on for as long as a fade would take, which keeps the rhythm
      // even.
      co_await Seconds(clickSafeDelay);
    }
    light->SetActive(false);
    co_await Seconds(clickSafeDelay);
  }
  // Interaction is back before the event, so listeners find the location usable.
  EnableInteraction(true);
  OnSafeSkipped.Invoke();
}

}  // namespace story::forensic
