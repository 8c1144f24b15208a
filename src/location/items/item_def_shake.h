#pragma once

#include "location/items/item_inter.h"

namespace location {

/// Finished by shaking the device without a pause. It goes by real time.
class ItemDefShake : public ItemInter {
 public:
  static void Describe(Type<ItemDefShake>& type);
  void Initialize(Ref<Location> loc) override;
  /// With the debug switch on, a touch stands in for the shaking.
  void TouchDown(Vec3 mouseWorldPos) override;
  void OnFrame() override;

  /// At 0 it never finishes.
  int shakeTargetAmount = 0;
  /// In units of gravity.
  float shakeDetectionThreshold = 2;
  float minShakeInterval = 0.2f;
  /// Seconds of calm after which the count starts again.
  float shakeStopThreshold = 0.6f;

  Event<> OnShakeStarted;
  Event<Vec3> OnShake;
  Event<> OnShakeStopped;

 private:
  void CountShake(Vec3 acceleration);

  float _sqrShakeDetectionThreshold = 0;
  double _timeSinceLastShake = 0;  ///< A point in real time.
  float _timeSinceShakeStop = 0;
  int _shakeCount = 0;
  bool _shaking = false;
  bool _initialized = false;
};

}  // namespace location
