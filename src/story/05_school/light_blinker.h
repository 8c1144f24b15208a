#pragma once

#include "location/location_base.h"

namespace story::school {

using namespace location;

/// A light that blinks a few times now and then, at random.
class LightBlinker : public Behaviour {
 public:
  static void Describe(Type<LightBlinker>& type);

  static constexpr float blinkTime = 0.1f;

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  void DrawNewValues();

  /// Seconds of the pause between blinks, and how many blinks in a row.
  float maxBlinkInterval = 5;
  float minBlinkInterval = 2;
  int minBlinksCount = 1;
  int maxBlinksCount = 3;

  Ref<SpriteRenderer> _lightSr;
  bool _isBlinking = false;
  bool _isFading = false;
  int _curBlinksCount = 1;
  float _curBlinksInterval = 2;
  float _timer = 0;
};

}  // namespace story::school
