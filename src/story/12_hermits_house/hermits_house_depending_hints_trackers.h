#pragma once

#include "location/hints/hint_steps.h"

namespace story::hermits_house {

using namespace location;

/// Completes several hint steps at once, for one thing done that serves more than one object.
class HermitsHouseDependingHintsTrackers : public Behaviour {
 public:
  static void Describe(Type<HermitsHouseDependingHintsTrackers>& type);

  /// Every step of `_steps`, in their order.
  void Complete();

  std::vector<Ref<HintStepTracker>> _steps;
};

}  // namespace story::hermits_house
