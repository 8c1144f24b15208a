#pragma once

#include "location/location.h"
#include "story/07_hospital/text_data_hospital.h"

namespace story::hospital {

/// The ward of Larkmoor's hospital, where Phil lies after his collapse.
class LocHospital : public Location {
 public:
  static void Describe(Type<LocHospital>& type) { type.Base<Location>(); }
  core::LocName LocName() const override { return core::LocName::Hospital; }
};

}  // namespace story::hospital
