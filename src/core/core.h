#pragma once

// What every file of this layer starts from.

#include "engine/data/json.h"
#include "engine/data/settings.h"
#include "engine/save/prefs.h"
#include "engine/script.h"

namespace core {

using namespace engine;

}  // namespace core
