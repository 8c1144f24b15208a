/*
 * Registers the component that holds the coins' landing node, which it declares as required.
 */
#include "game/effects/collect_fx_target_positions.h"

namespace game {

void TopUIPanelCollectFXTargetPositions::Describe(Type<TopUIPanelCollectFXTargetPositions>& type) {
  type.Required("coinTarget", &TopUIPanelCollectFXTargetPositions::coinTarget);
}
REGISTER_COMPONENT(TopUIPanelCollectFXTargetPositions);

}  // namespace game
