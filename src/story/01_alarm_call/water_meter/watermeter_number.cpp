/*
 * Shows one digit wheel as two labels in a sliding container, the present digit and the one that
 * follows. A wheel given only a digit rolls when it changes, while one given a fraction as well is
 * placed directly by it. SetDigitInstant is the resting state that ends a roll.
 */
#include "story/01_alarm_call/water_meter/watermeter_number.h"

namespace story::alarm_call {
namespace {

constexpr float kRollSeconds = 0.25f;

}  // namespace

void WatermeterNumber::Describe(Type<WatermeterNumber>& type) {
  using Self = WatermeterNumber;
  type.Required("digitContainer", &Self::digitContainer);
  type.Required("currentDigit", &Self::currentDigit).Required("nextDigit", &Self::nextDigit);
  // The roll travels by this height, so it is measured before the wheel is first used.
  type.AfterLoad([](Self& self) { self.digitHeight = self.currentDigit->node->box.Size().y; });
}
REGISTER_COMPONENT(WatermeterNumber);

void WatermeterNumber::SetDigitInstant(int digit) {
  roll.Kill();
  currentValue = digit;
  currentDigit->SetText(std::to_string(digit));
  nextDigit->SetText("");
  Lift(0);
}

void WatermeterNumber::AnimateToDigit(int digit) {
  // The first digit is set at once, so the wheel does not roll into its starting value.
  if (!std::exchange(isInited, true)) return SetDigitInstant(digit);
  // The meter calls this every frame while it counts, and only a new digit may start a roll.
  if (digit == currentValue) return;

  // A roll that is still under way would put its own digit back when it ends.
  roll.Complete();
  currentValue = digit;
  nextDigit->SetText(std::to_string(digit));
  Lift(0);
  roll = tween::LocalMoveY(digitContainer, digitHeight, kRollSeconds).Ease(Ease::OutQuad);
  // At the end the new digit moves to the current label and the container drops back, ready for
  // the next roll.
  roll.OnComplete(this, [this, digit] { SetDigitInstant(digit); });
}

void WatermeterNumber::AnimateToDigit(int digit, float rotatePercent) {
  if (rotatePercent == 0) return SetDigitInstant(digit);
  currentDigit->SetText(std::to_string(digit));
  // After 9 comes 0, by (9 + 1) % 10.
  nextDigit->SetText(std::to_string((digit + 1) % 10));
  // Despite its name the value is a fraction from 0 up to 1, as UpdateDisplay passes it.
  Lift(rotatePercent);
}

}  // namespace story::alarm_call
