#pragma once

// What every file of this layer starts from.

#include "core/core.h"
#include "core/sound/sound_manager.h"

namespace location {

using namespace core;

}  // namespace location
