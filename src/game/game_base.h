#pragma once

// What every file of this layer starts from.

#include "core/core.h"
#include "engine/ui/ui.h"

namespace game {

using namespace engine;
using namespace core;

}  // namespace game
