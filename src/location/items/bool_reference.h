#pragma once

#include "location/location_base.h"

namespace location {

using BoolReference = Condition;

inline std::string ToString(const BoolReference& condition) {
  return fmt::format("GO: {}, Component: {}, Property: {}, Inverted: {}",
                     condition.target ? condition.target->name : "", condition.component, condition.name,
                     condition.invert ? "True" : "False");
}

}  // namespace location
