/*
 * Builds tweens from a getter, a setter, an end value and a duration, which `To` receives along
 * with the target. The closures hold their own `Ref`, so they don't depend on the caller's
 * argument.
 */
#include "engine/ui/ui_tweens.h"

namespace engine::tween {

TweenOf<Vec2> AnchoredMove(Ref<Rect> rect, Vec2 to, float seconds) {
  const auto get = [rect] { return rect->AnchoredPosition(); };
  return To(rect->node, get, [rect](Vec2 value) { rect->SetAnchoredPosition(value); }, to, seconds);
}

TweenOf<float> AnchoredMoveX(Ref<Rect> rect, float to, float seconds) {
  const auto get = [rect] { return rect->AnchoredPosition().x; };
  return To(rect->node, get, [rect](float x) { rect->SetAnchoredX(x); }, to, seconds);
}

TweenOf<float> AnchoredMoveY(Ref<Rect> rect, float to, float seconds) {
  const auto get = [rect] { return rect->AnchoredPosition().y; };
  return To(rect->node, get, [rect](float y) { rect->SetAnchoredY(y); }, to, seconds);
}

TweenOf<Vec2> Resize(Ref<Rect> rect, Vec2 to, float seconds) {
  return To(rect->node, [rect] { return rect->Size(); }, [rect](Vec2 size) { rect->SetSize(size); }, to, seconds);
}

void Kill(Ref<Rect> rect) {
  // The node is reached through the rectangle, so an empty reference has to be stopped first.
  if (rect) Kill(rect->node);
}

// `Kill` for a rectangle passes its node, whereas the target here is the group itself.
TweenOf<float> Fade(Ref<Group> group, float to, float seconds) {
  return To(group, [group] { return group->alpha; }, [group](float alpha) { group->alpha = alpha; }, to, seconds);
}

}  // namespace engine::tween
