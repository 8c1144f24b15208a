/*
 * Steps a value from one end to the other, frame by frame, and then calls onComplete.
 */
#include "game/widgets/carousel_tween_utils.h"

namespace game {

Routine CarouselTweenUtils::CreateFloatAnimationRoutine(float from, float to, float duration, Ease easeType,
                                                        Callback<float> onValueChanged, Action onComplete) {
  for (float elapsed = 0;; elapsed += Time::Delta()) {
    // The last step uses 1 instead of the quotient, so a zero duration is not divided by.
    const bool isOver = elapsed >= duration;
    onValueChanged(Lerp(from, to, std::clamp(Evaluate(easeType, isOver ? 1 : elapsed / duration), 0.0f, 1.0f)));
    if (isOver) break;
    co_await NextFrame();
  }
  onComplete();
}

}  // namespace game
