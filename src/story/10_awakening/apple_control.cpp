/*
 * Turns clicks on the bulb and the valve into relative turns of the gauge's needle. The first
 * frame divides the dial's sweep into equal steps for each of the two, and a shared flag rejects
 * clicks while the needle moves. Five accepted squeezes invoke one event, and the finished release
 * invokes the other.
 */
#include "story/10_awakening/apple_control.h"

#include "core/sound/sound_manager.h"
#include "location/screens/ways_out.h"

namespace story::awakening {

float GaugeSweep(float startAngle, float endAngle) {
  // The remainder keeps the sign of the difference: from 120 to -120 gives 240, while from -120 to
  // 120 gives -240 and so 120. Equal angles give 0, which becomes a full 360.
  const float sweep = std::fmod(startAngle - endAngle, 360.0f);
  return sweep <= 0 ? sweep + 360 : sweep;
}

void AppleControl::Describe(Type<AppleControl>& type) {
  using Self = AppleControl;
  type.Inject(&Self::Constr);
  type.Required("arrow", &Self::arrow).Required("bulb", &Self::bulb).Required("valve", &Self::valve);
  type.Field("bulbPressSound", &Self::bulbPressSound);
  type.Field("arrowStartAngle", &Self::arrowStartAngle).Field("arrowEndAngle", &Self::arrowEndAngle);
  type.Field("oldManNarrativeCloud", &Self::oldManNarrativeCloud).Field("location", &Self::location);
  type.Field("OnPressureIncreased", &Self::OnPressureIncreased);
  type.Field("OnPressureMeasured", &Self::OnPressureMeasured);
  type.Handler("ClickBulb", &Self::ClickBulb).Handler("ClickValve", &Self::ClickValve);
  type.Bool("IsAnimating", &Self::IsAnimating);
}
REGISTER_COMPONENT(AppleControl);

void AppleControl::OnFirstFrame() {
  _clickCounter = 0;
  arrow->SetLocalAngles({0, 0, arrowStartAngle});
  const float sweep = GaugeSweep(arrowStartAngle, arrowEndAngle);
  // Both steps divide the same sweep, so a full release undoes a full pumping: for 240 degrees,
  // five turns of 48 against eighteen of about 13.3.
  _bulbAngleStep = sweep / BulbClicksCount;
  _valveAngleStep = sweep / ValveClicksCount;
}

Routine AppleControl::PressureArrowAnim(float step, float dur, Ease ease) {
  _isAnimating = true;
  const WaysOutHold hold(*node);
  co_await tween::LocalRotateZ(arrow, step, dur, Turn::Add).Ease(ease, 2);
  _isAnimating = false;
}

void AppleControl::OnDisabled() {
  // Its routines stop with it: a needle stopped halfway must not be left counting as on the move.
  _isAnimating = false;
}

void AppleControl::ClickBulb() {
  // A click during a turn isn't counted either, so the count matches the turns started.
  if (_isAnimating) return;
  SoundManager::PlaySound(bulbPressSound);
  ++_clickCounter;
  // Clockwise is negative here; the valve's step is added with a plus.
  StartRoutine(PressureArrowAnim(-_bulbAngleStep, 0.5f, Ease::OutSine));
  // The event goes out at the fifth click, without waiting for that last turn to end.
  if (_clickCounter == BulbClicksCount) {
    bulb->EnableInteraction(false);
    _clickCounter = 0;
    OnPressureIncreased.Invoke();
  }
}

void AppleControl::ClickValve() {
  if (_isAnimating) return;
  StartRoutine(Release());
}

Routine AppleControl::Release() {
  valve->EnableInteraction(false);
  _isAnimating = true;
  // The whole release is one step: leaving halfway would strand the needle with the valve spent.
  const WaysOutHold hold(*node);
  for (int i = 0; i < ValveClicksCount; ++i) {
    // The fourth to eleventh steps are slow: eight of 0.85 and ten of 0.5 seconds make 11.8 in
    // all.
    const bool slow = i >= 3 && i < 11;
    co_await tween::LocalRotateZ(arrow, _valveAngleStep, slow ? 0.85f : 0.5f, Turn::Add)
        .Ease(slow ? Ease::InBack : Ease::Linear, 2);
  }
  _isAnimating = false;
  OnPressureMeasured.Invoke();
}

}  // namespace story::awakening
