#pragma once

#include "location/location.h"

namespace story::hermits_house {

using namespace location;

/// The hermit's cottage past the orchards, where the Sheriff goes looking for the chemist who vanished.
class LocHermitsHouse : public Location {
 public:
  static void Describe(Type<LocHermitsHouse>& type) { type.Base<Location>(); }

  core::LocName LocName() const override { return core::LocName::HermitsHouse; }
};

}  // namespace story::hermits_house
