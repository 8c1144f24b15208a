#pragma once

#include "location/location.h"

namespace story::radio_station {

using namespace location;

/// The town's radio station, where Dalvo and the Sheriff look for who put the tune on the air.
class LocRadioStation : public Location {
 public:
  static void Describe(Type<LocRadioStation>& type) { type.Base<Location>(); }

  core::LocName LocName() const override { return core::LocName::RadioStation; }
};

}  // namespace story::radio_station
