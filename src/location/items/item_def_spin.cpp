/*
 * Turns a wheel by the angle that the pointer sweeps around its centre, and finishes it after a
 * set number of laps. TouchDown stores the centre and the starting point; Dragged measures from
 * there, asks CanRotate, and on a yes turns the wheel and moves the starting point on.
 * OnSpinUpdate follows each drag step handled while interaction is on, even a refused one, and
 * SpinFade uses it to fade a picture as the laps add up.
 */
#include "location/items/item_def_spin.h"

namespace location {
namespace {

/// The whole angle in space, positive when it looks anticlockwise.
float SignedAngle(Vec3 from, Vec3 to) {
  const Vec3 normal = glm::cross(from, to);
  // The length of the cross product is never negative, so this gives 0 to 180 and the sign comes
  // from normal.z: from (1, 0, 0) to (0, 1, 0) is 90, the reverse -90.
  const float degrees = glm::degrees(std::atan2(glm::length(normal), glm::dot(from, to)));
  return normal.z < 0 ? -degrees : degrees;
}

}  // namespace

void ItemDefSpin::Describe(Type<ItemDefSpin>& type) {
  using Self = ItemDefSpin;
  type.Base<ItemInter>().Field("spinSpeed", &Self::spinSpeed).Field("rotateLapAmount", &Self::rotateLapAmount);
  type.Field("blockClockwiseSpin", &Self::blockClockwiseSpin).Field("flipRotationDelta", &Self::flipRotationDelta);
  type.Field("blockCounterclockwiseSpin", &Self::blockCounterclockwiseSpin);
  type.Field("clampTotalRotation", &Self::clampTotalRotation).Field("totalRotationClamp", &Self::totalRotationClamp);
  type.Field("spinSound", &Self::spinSound).Field("playSpinSoundPerAngle", &Self::playSpinSoundPerAngle);
  type.Field("OnSpinUpdate", &Self::OnSpinUpdate).Handler("PlaySpinSound", &Self::PlaySpinSound);
  type.Handler("BlockClockwiseSpin", &Self::BlockClockwiseSpin);
  type.Handler("BlockCounterclockwiseSpin", &Self::BlockCounterclockwiseSpin);
  type.Check([](Self& self) {
    Require(self.spinSpeed != 0, "at a spinSpeed of 0 it never turns");
    const auto [from, to] = self.totalRotationClamp;
    Require(!self.clampTotalRotation || from < to, "totalRotationClamp leaves it no room to turn");
  });
}
REGISTER_COMPONENT(ItemDefSpin);

void ItemDefSpin::Initialize(Ref<Location> loc) {
  ItemInter::Initialize(loc);
  _centerPosition = node->Position();
}

void ItemDefSpin::TouchDown(Vec3 mouseWorldPos) {
  OnTouchedDown.Invoke();
  // Dragged measures its angles around this point, so a stale centre would turn the wheel by the
  // wrong amount.
  _centerPosition = node->Position();  // Its screen may have moved since.
  _startPosition = PointerInWorld();
  isRefusalTold = false;
}

void ItemDefSpin::Dragged(Vec3) {
  if (!IsInteractionEnabled()) return TouchUp(true);

  const Vec3 pointer = PointerInWorld();
  const Vec3 from = _startPosition - _centerPosition, to = pointer - _centerPosition;
  const float angle = SignedAngle(from, to);
  // Clockwise counts as forward unless flipped: at a spinSpeed of 1, an angle of -30 is a progress
  // of 30. The flip changes only the counting, for RotateTransform still gets the plain angle.
  const float progress = (flipRotationDelta ? angle : -angle) * spinSpeed;
  if (CanRotate(progress)) {
    RotateTransform(angle);
    if (rotateLapAmount > 0) {
      totalRotation += progress;
      // Turning back takes progress off again, so the laps are net: two of them need a total of
      // 720.
      if (totalRotation >= rotateLapAmount * 360) ActionFinished();
    }
    TryPlaySpinSound(angle * spinSpeed);
    _startPosition = pointer;
  } else if (glm::dot(Vec2(from), Vec2(to)) < 0) {
    // A refused angle adds up, but only to a quarter turn: past a half it would read as a leap the other way.
    _startPosition = pointer;
    const bool isBlockedWay = progress > 0 ? blockClockwiseSpin : blockCounterclockwiseSpin;
    // Told at most once per press, and only for a blocked direction; reaching the clamp raises
    // nothing.
    if (isBlockedWay && !std::exchange(isRefusalTold, true)) OnRefused.Invoke();
  }
  lapsComplete = totalRotation / 360;
  OnSpinUpdate.Invoke();
}

bool ItemDefSpin::CanRotate(float progress) const {
  const float total = totalRotation + progress;
  // A step beyond the limit is refused whole, not trimmed: with To at 360 and 350 done, 10 passes
  // and 11 does not. A progress of 0 is refused as well.
  if (progress > 0) return !blockClockwiseSpin && !(clampTotalRotation && total > totalRotationClamp.To);
  return progress < 0 && !blockCounterclockwiseSpin && !(clampTotalRotation && total < totalRotationClamp.From);
}

void ItemDefSpin::RotateTransform(float angle) { node->SetLocalAngle(node->LocalAngle() + spinSpeed * angle); }

void ItemDefSpin::TryPlaySpinSound(float degrees) {
  // Added before the tests, so degrees turned while the last sound is still playing count towards
  // the next.
  rotationDeltaSumForSound += std::abs(degrees);
  if (!spinSound || Time::Now() - lastTimeSoundPlayed < spinSound.Length() / 2) return;
  if (rotationDeltaSumForSound <= playSpinSoundPerAngle) return;
  PlaySpinSound();
  rotationDeltaSumForSound = 0;
  lastTimeSoundPlayed = Time::Now();
}

void ItemDefSpin::ResetItem() {
  ItemInter::ResetItem();
  totalRotation = rotationDeltaSumForSound = 0;
  lastTimeSoundPlayed = 0;
  node->SetLocalAngles(originLocRotation);
}

void SpinFade::Describe(Type<SpinFade>& type) {
  type.Needs<ItemDefSpin>().Shorthand("picture").Required("picture", &SpinFade::picture);
}
REGISTER_COMPONENT(SpinFade);

void SpinFade::OnCreated() {
  const auto wheel = node->Get<ItemDefSpin>();
  wheel->OnSpinUpdate.Add(this, [this, wheel] {
    // Without a lap target there is no share to show, and the division below would be by 0. With
    // three quarters of the laps done, the alpha is the root of 0.25, which is 0.5.
    if (wheel->rotateLapAmount <= 0) return;
    // Slower than the turning at first, so that what is left stays plain to see until the last of it is done.
    picture->color.a = std::sqrt(std::clamp(1 - wheel->LapsComplete() / wheel->rotateLapAmount, 0.0f, 1.0f));
  });
}

}  // namespace location
