#pragma once

#include "engine/draw/canvas.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect.h"

namespace engine::tween {

/// Like all that move an object, these have the object as their target.
TweenOf<Vec2> AnchoredMove(Ref<Rect> rect, Vec2 to, float seconds);
TweenOf<float> AnchoredMoveX(Ref<Rect> rect, float to, float seconds);
TweenOf<float> AnchoredMoveY(Ref<Rect> rect, float to, float seconds);
TweenOf<Vec2> Resize(Ref<Rect> rect, Vec2 to, float seconds);
/// So a rectangle's tweens are those of its object.
void Kill(Ref<Rect> rect);

/// Has the group as its target.
TweenOf<float> Fade(Ref<Group> group, float to, float seconds);

}  // namespace engine::tween
