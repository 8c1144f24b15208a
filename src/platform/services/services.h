#pragma once

#include "engine/inject/container.h"

namespace platform {

/// Binds a stand-in for every outside service of `engine/services/`. Give it the application's scope, before the game
/// starts. The settings say how the stand-ins answer.
void BindServices(engine::Container& services);

}  // namespace platform
