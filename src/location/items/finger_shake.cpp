/*
 * Counts the turns of a back-and-forth drag as shakes, raising OnShake for each. A press clears
 * the stroke and the count, and each drag step measures x against the furthest point reached so
 * far.
 */
#include "location/items/finger_shake.h"

namespace location {

void FingerShake::Describe(Type<FingerShake>& type) { type.Base<ItemDefShake>().Field("swing", &FingerShake::swing); }
REGISTER_COMPONENT(FingerShake);

void FingerShake::TouchDown(Vec3 mouseWorldPos) {
  ItemDefShake::TouchDown(mouseWorldPos);
  startX = furthestX = mouseWorldPos.x;
  way = turns = 0;
}

void FingerShake::Dragged(Vec3 mouseWorldPos) {
  if (!IsInteractionEnabled()) return;
  const float x = mouseWorldPos.x;
  if (way == 0) {
    if (std::abs(x - startX) < swing) return;
    way = x > startX ? 1 : -1;
    furthestX = x;
    return;
  }
  // With way at -1 and x at 0.3 left of furthestX, -0.3 * -1 is above 0, so the stroke has only
  // grown.
  if ((x - furthestX) * way > 0) {
    furthestX = x;
    return;
  }
  // Back by a whole swing from the furthest point: a turn, and one shake.
  if (std::abs(furthestX - x) < swing) return;
  way = -way;
  furthestX = x;
  OnShake.Invoke(Vec3(0));
  if (shakeTargetAmount > 0 && ++turns >= shakeTargetAmount) ActionFinished();
}

}  // namespace location
