#pragma once

#include "location/location_base.h"

namespace story::school {

using namespace location;

/// The hall clock keeps the device's own local time. Negative angles turn its hands clockwise.
class ClockController : public Behaviour {
 public:
  static void Describe(Type<ClockController>& type);

  static constexpr float DEGREES_PER_HOUR = 30;
  static constexpr float DEGREES_PER_MINUTE = 6;
  static constexpr float DEGREES_PER_SECOND = 6;

 private:
  void OnFrame() override;

  Ref<Node> hoursHand, minutesHand, secondsHand;
};

}  // namespace story::school
