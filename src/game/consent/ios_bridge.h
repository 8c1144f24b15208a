#pragma once

#include "game/game_base.h"

namespace game {

// Where a platform's own tracking prompt would be asked for and answered. No platform of ours has one.

class iOSBridge : public Behaviour {};
class iOSBridgeListener : public Behaviour {};

}  // namespace game
