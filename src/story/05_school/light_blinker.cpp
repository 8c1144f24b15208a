/*
 * Makes a sprite flicker in random bursts: OnFrame counts the pause and a short lead-in on one
 * timer, then leaves the burst to a tween, whose completion draws new values and starts the next
 * pause.
 */
#include "story/05_school/light_blinker.h"

namespace story::school {

void LightBlinker::Describe(Type<LightBlinker>& type) {
  using Self = LightBlinker;
  type.Field("maxBlinkInterval", &Self::maxBlinkInterval).Field("minBlinkInterval", &Self::minBlinkInterval);
  type.Field("minBlinksCount", &Self::minBlinksCount).Field("maxBlinksCount", &Self::maxBlinksCount);
  type.Needs<SpriteRenderer>();
}
REGISTER_COMPONENT(LightBlinker);

void LightBlinker::OnFirstFrame() {
  _lightSr = node->Get<SpriteRenderer>();
  DrawNewValues();
}

void LightBlinker::DrawNewValues() {
  _curBlinksCount = Random::Range(minBlinksCount, maxBlinksCount + 1);
  _curBlinksInterval = Random::Range(minBlinkInterval, maxBlinkInterval);
}

void LightBlinker::OnFrame() {
  _timer += Time::Delta();
  if (!_isBlinking) {
    if (_timer < _curBlinksInterval) return;
    _timer = 0;
    _isBlinking = true;
    _isFading = false;
    return;
  }
  if (_isFading || _timer < blinkTime) return;
  _isFading = true;
  // Two passes make one blink, so 3 blinks are 6 passes of 0.1 s, and the even count ends the
  // light back at 0.5.
  tween::Fade(_lightSr, 0.7f, blinkTime)
      .From(0.5f)
      .Ease(Ease::Linear)
      .Loops(2 * _curBlinksCount, LoopType::Yoyo)
      .MovesByItself()
      .OnComplete(this, [this] {
        _isBlinking = false;
        // The timer has gone on adding up during the burst, so without this the next pause would
        // come out short.
        _timer = 0;
        DrawNewValues();
      });
}

}  // namespace story::school
