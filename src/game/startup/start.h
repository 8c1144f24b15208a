#pragma once

namespace game {

/// Starts the game on a running engine, whose application scope already holds the platform's services.
void Start();

}  // namespace game
