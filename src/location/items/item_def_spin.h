#pragma once

#include "location/items/item_inter.h"
#include "location/location_utils.h"

namespace location {

/// Turned by circling the finger around it. Clockwise is progress, unless `flipRotationDelta`; the two blocks go by
/// progress too, so "counterclockwise" is whichever way undoes it.
class ItemDefSpin : public ItemInter {
 public:
  static void Describe(Type<ItemDefSpin>& type);
  void Initialize(Ref<Location> loc) override;
  void TouchDown(Vec3 mouseWorldPos) override;
  void Dragged(Vec3 mouseWorldPos) override;
  void ResetItem() override;

  /// Turns the picture by `spinSpeed` times the angle.
  virtual void RotateTransform(float angle);
  virtual void BlockClockwiseSpin(bool block) { blockClockwiseSpin = block; }
  virtual void BlockCounterclockwiseSpin(bool block) { blockCounterclockwiseSpin = block; }
  void PlaySpinSound() { SoundManager::PlaySound(spinSound); }

  float LapsComplete() const { return lapsComplete; }
  /// Degrees of progress.
  float TotalRotation() const { return totalRotation; }
  float TargetRotateLapAmount() const { return rotateLapAmount; }

  /// The finger's angle is measured as the camera sees it from afar. The item keeps pace with a finger that circles at
  /// a radius of the camera's distance over this.
  float spinSpeed = 15;
  /// At 0 it never finishes, and counts nothing.
  float rotateLapAmount = 0;
  bool blockClockwiseSpin = false;
  bool blockCounterclockwiseSpin = false;
  bool clampTotalRotation = false;
  FromTo<float> totalRotationClamp;
  bool flipRotationDelta = false;
  AudioClip spinSound;
  float playSpinSoundPerAngle = 90;

  Event<> OnSpinUpdate;
  /// Once in a touch, when the finger has gone a quarter turn a way that is blocked (not past a clamp).
  Event<> OnRefused;

 private:
  bool CanRotate(float progress) const;
  void TryPlaySpinSound(float degrees);

  float lapsComplete = 0;
  float totalRotation = 0;
  Vec3 _startPosition{0};
  Vec3 _centerPosition{0};
  bool isRefusalTold = false;
  float rotationDeltaSumForSound = 0;
  double lastTimeSoundPlayed = 0;
};

/// Fades a picture away as the spinning item beside it turns, and wholly only when it is done.
class SpinFade : public Component {
 public:
  static void Describe(Type<SpinFade>& type);

 private:
  void OnCreated() override;

  Ref<Renderer> picture;
};

}  // namespace location
