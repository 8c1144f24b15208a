#pragma once

#include "game/game_base.h"

namespace game {

/// Marks where collected coins land.
class TopUIPanelCollectFXTargetPositions : public Component {
 public:
  static void Describe(Type<TopUIPanelCollectFXTargetPositions>& type);

  Ref<Node> CoinTarget() const { return coinTarget; }

 private:
  Ref<Node> coinTarget;
};

}  // namespace game
