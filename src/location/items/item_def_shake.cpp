/*
 * Counts strong accelerations of the device as shakes and finishes the item at the target number.
 * Each frame either counts a shake or, once shaking has begun, adds to the calm, which when long
 * enough clears the count and raises OnShakeStopped.
 */
#include "location/items/item_def_shake.h"

#include "core/debug/debug_data.h"

namespace location {

void ItemDefShake::Describe(Type<ItemDefShake>& type) {
  using Self = ItemDefShake;
  type.Base<ItemInter>().Field("shakeTargetAmount", &Self::shakeTargetAmount);
  type.Field("shakeDetectionThreshold", &Self::shakeDetectionThreshold);
  type.Field("minShakeInterval", &Self::minShakeInterval).Field("shakeStopThreshold", &Self::shakeStopThreshold);
  type.Field("OnShakeStarted", &Self::OnShakeStarted).Field("OnShakeStopped", &Self::OnShakeStopped);
  type.Field("OnShake", &Self::OnShake);
}
REGISTER_COMPONENT(ItemDefShake);

void ItemDefShake::Initialize(Ref<Location> loc) {
  ItemInter::Initialize(loc);
  _initialized = true;
  _sqrShakeDetectionThreshold = shakeDetectionThreshold * shakeDetectionThreshold;
  _timeSinceLastShake = Time::RealNow();
}

void ItemDefShake::TouchDown(Vec3 mouseWorldPos) {
  OnTouchedDown.Invoke();
  if (DebugDataContainer::IsDebugEnabled) ActionFinished();
}

void ItemDefShake::OnFrame() {
  if (!_initialized || !IsInteractionEnabled()) return;

  const Vec3 acceleration = Input::Acceleration();
  // Squares are compared to spare a root: at a threshold of 2, a reading of 2.1 gives 4.41 against
  // 4. Initialize does the squaring, so a later change of the threshold waits for the next call.
  const bool isStrong = glm::dot(acceleration, acceleration) >= _sqrShakeDetectionThreshold;
  if (isStrong && Time::RealNow() >= _timeSinceLastShake + minShakeInterval) return CountShake(acceleration);
  if (!_shaking) return;

  // Strong readings that come within minShakeInterval land here too and count as calm, so that
  // interval has to stay below shakeStopThreshold.
  if (_timeSinceShakeStop < shakeStopThreshold) {
    _timeSinceShakeStop += Time::RealDelta();
  } else {
    _shakeCount = 0;
    _shaking = false;
    OnShakeStopped.Invoke();
  }
}

void ItemDefShake::CountShake(Vec3 acceleration) {
  if (!_shaking) OnShakeStarted.Invoke();
  _shaking = true;
  _timeSinceLastShake = Time::RealNow();
  if (shakeTargetAmount > 0 && ++_shakeCount >= shakeTargetAmount) {
    ActionFinished();
    // OnFrame returns early once interaction is off, so the stop has to be told here.
    if (!IsInteractionEnabled()) OnShakeStopped.Invoke();
  }
  _timeSinceShakeStop = 0;
  OnShake.Invoke(acceleration);
}

}  // namespace location
