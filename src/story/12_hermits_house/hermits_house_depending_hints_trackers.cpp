/*
 * Passes one call of the Complete handler on to a whole list of hint trackers, so that a single
 * scene event can finish them together.
 */
#include "story/12_hermits_house/hermits_house_depending_hints_trackers.h"

namespace story::hermits_house {

void HermitsHouseDependingHintsTrackers::Describe(Type<HermitsHouseDependingHintsTrackers>& type) {
  using Self = HermitsHouseDependingHintsTrackers;
  type.Required("_steps", &Self::_steps).Handler("Complete", &Self::Complete);
}
REGISTER_COMPONENT(HermitsHouseDependingHintsTrackers);

void HermitsHouseDependingHintsTrackers::Complete() {
  for (const auto& step : _steps) step->CompleteStep();
}

}  // namespace story::hermits_house
