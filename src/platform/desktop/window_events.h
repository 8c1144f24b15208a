#pragma once

#include <SDL.h>

#include "engine/app/engine.h"

namespace platform {

/// Tells the engine of the pointer, the keys and what happens to the window. SDL reports the first finger as the mouse,
/// and a request to terminate as one to quit.
void HandleEvent(const SDL_Event& event, engine::Engine& engine);

}  // namespace platform
