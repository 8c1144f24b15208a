#pragma once

#include "location/location_base.h"

namespace story::school {

using namespace location;

/// One pin of the lock. While active it rises and falls without end; somewhere in its travel is a band, drawn once,
/// where it sets. The pick leans with it. Heights are fractions of the travel, 0 at the bottom and 1 at the top.
class LockPin : public Behaviour {
 public:
  static void Describe(Type<LockPin>& type);

  /// Draws the band and drops the pin.
  void Init();
  /// Down, its spring long, hidden.
  void ResetState();
  /// Takes the pick to this pin and sets the pin going.
  void StartMoving(Ref<Node> unlocker);
  /// In the middle of its band, still.
  void SetToWinPos();
  void StopMoving();

  bool IsInWinGap() const { return _isInWinGap; }
  float Travel() const;
  float GapDown() const { return gapDownTPos; }
  float GapUpper() const { return gapUpperTPos; }

 private:
  void UpdateColor();
  void UpdateSpringScale();

  Ref<Node> movingPin;
  Ref<Node> spring;
  Ref<SpriteRenderer> pinSr;
  float downPos = 0, upperPos = 1;
  float springDownScale = 1, springUpperScale = 0.4f;
  Vec2 unlockerPos{0};
  float unlockerDownRot = 0, unlockerUpperRot = 8;
  /// Seconds of one rise, and of one fall.
  float moveDur = 1;
  Color winColor{0.3f, 0.8f, 0.4f, 1};
  Color loseColor{0.8f, 0.3f, 0.3f, 1};
  float winGap = 0.2f;

  bool _isInWinGap = false;
  Ref<Node> _unlocker;
  float gapDownTPos = 0, gapUpperTPos = 0;
};

}  // namespace story::school
