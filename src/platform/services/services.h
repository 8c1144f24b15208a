#pragma once

#include <filesystem>

#include "engine/inject/container.h"

namespace platform {

/// Binds a stand-in for every outside service of `engine/services/`. Give it the application's scope, before the game
/// starts. The settings say how the stand-ins answer. What they are told goes to a file in `logFolder`, if there is
/// one.
void BindServices(engine::Container& services, const std::filesystem::path& logFolder = {});

}  // namespace platform
