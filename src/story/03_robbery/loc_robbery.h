#pragma once

#include "location/location.h"

namespace story::robbery {

using namespace location;

/// Wilkins's shop and the street in front of it, the morning after the radio parts went.
class LocRobbery : public Location {
 public:
  static void Describe(Type<LocRobbery>& type) { type.Base<Location>(); }

  core::LocName LocName() const override { return core::LocName::Robbery; }
};

}  // namespace story::robbery
