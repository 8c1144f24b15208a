#pragma once

#include "engine/text/label.h"
#include "location/location_base.h"

namespace story::alarm_call {

using namespace location;

/// One wheel of the meter. The next digit hangs below the current one, and the wheel rolls by lifting both.
class WatermeterNumber : public Behaviour {
 public:
  static void Describe(Type<WatermeterNumber>& type);

  void SetDigitInstant(int digit);
  /// Rolls to it; the first call sets it at once.
  void AnimateToDigit(int digit);
  /// Stands `rotatePercent`, from 0 to 1, of the way from that digit to the next.
  void AnimateToDigit(int digit, float rotatePercent);

 private:
  void Lift(float share) { digitContainer->SetLocalPosition(Vec2(0, share * digitHeight)); }

  Ref<Node> digitContainer;
  Ref<Label> currentDigit, nextDigit;

  int currentValue = 0;
  float digitHeight = 0;
  bool isInited = false;
  Tween roll;
};

}  // namespace story::alarm_call
