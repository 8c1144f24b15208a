#pragma once

#include "location/location_base.h"

namespace location {

/// Whose side of a location it is.
enum class SublocType { Dalvo, Sheriff };
ENUM_NAMES(SublocType, Dalvo, Sheriff)

}  // namespace location
