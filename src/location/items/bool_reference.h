#pragma once

#include "location/location_base.h"

namespace location {

/// A condition of a scene file, as the scripts of a location ask it.
struct BoolReference : Condition {
  /// The boolean that it names; true when it names none.
  bool GetActualValue() const { return RawValue(); }
  /// That, or its opposite after `not`.
  bool GetBoolValue() const { return Holds(); }
  Ref<Node> TargetGO() const { return target; }

  std::string ToString() const {
    return fmt::format("GO: {}, Component: {}, Property: {}, Inverted: {}", target ? target->name : "", component, name,
                       invert ? "True" : "False");
  }
};

}  // namespace location
