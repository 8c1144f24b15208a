#pragma once

#include "game/game_base.h"

namespace game {

struct CarouselTweenUtils {
  /// Reports a value at once and then every frame. An easing that overshoots is cut off at the two ends.
  static Routine CreateFloatAnimationRoutine(float from, float to, float duration, Ease easeType,
                                             Callback<float> onValueChanged, Action onComplete);
};

}  // namespace game
