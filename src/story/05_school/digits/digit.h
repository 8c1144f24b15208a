#pragma once

#include "location/location_base.h"

namespace story::school {

using namespace location;

/// A seven-segment digit. Segments count 0 top, 1 upper left, 2 upper right, 3 middle, 4 lower left, 5 lower right,
/// 6 bottom. The middle one is fixed, and never decides what the digit reads.
class Digit : public Behaviour {
 public:
  static constexpr int kSegments = 7;
  static constexpr int kMiddle = 3;
  using State = std::vector<bool>;

  static void Describe(Type<Digit>& type);
  /// What each number lights.
  static const std::array<std::array<bool, kSegments>, 10> NumberSegmentMap;

  /// Any segment but the middle one, which stays as it is.
  void ToggleSegment(int segmentIndex);
  /// The number shown, or -1. Six outer segments read 0 with the middle lit or not, so no digit ever reads 8.
  int GetValue() const;
  State GetCurrentState() const { return segmentStates; }
  /// A state of the wrong length is ignored.
  void SetState(const State& newState);
  void ForceDisplayNumber(int number);
  /// Dark at first, then the number's segments light one after another, `segmentDelay` seconds apart.
  Routine ForceDisplayNumberAnimated(int number, float segmentDelay);

 private:
  void OnCreated() override;
  void UpdateVisuals();

  std::vector<Ref<Node>> segments = std::vector<Ref<Node>>(kSegments);
  bool isMiddleSegmentOnInitially = true;
  State segmentStates = State(kSegments, false);
};

}  // namespace story::school
